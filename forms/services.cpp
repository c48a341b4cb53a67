/*
 * Forwards handlers' calls to the current Runtime, so Randomize, Rnd and MsgBox need one alive;
 * without it current() throws std::logic_error.
 */
#include "forms/services.h"

#include <cmath>

#include "forms/late_bound.h"
#include "forms/program_end.h"
#include "forms/runtime.h"

namespace forms {

void Randomize() { Runtime::current().random().reseed(); }

float Rnd() { return Runtime::current().random().draw(); }

// Rounds down rather than toward zero: Int(-2.5) is -3.
double Int(double x) { return std::floor(x); }

void MsgBox(const std::string& prompt) { Runtime::current().messageBox(prompt); }

void End() { throw ProgramEnd{}; }

void LateBoundSet(OutsideControl& control, int dispatchId, const LateBoundValue& value) {
    control.setProperty(dispatchId, value);
}

}  // namespace forms
