#pragma once

#include <cfenv>

#include "forms/errors.h"

namespace forms {

// Evaluates a handler's arithmetic and raises FloatingPointError if it signalled an invalid
// operation, a division by zero or an overflow.
template <class Compute>
auto Checked(Compute compute) -> decltype(compute()) {
    std::feclearexcept(FE_ALL_EXCEPT);
    // volatile keeps the compiler from moving the computation past the status test.
    volatile auto result = compute();
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW)) throw FloatingPointError();
    return result;
}

}  // namespace forms
