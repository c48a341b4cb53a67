#pragma once

#include <string>

#include "forms/checked_arithmetic.h"  // Checked, for a handler's arithmetic

// The run time's services to handlers.
namespace forms {

// Re-seeds the random-number generator from the system timer.
void Randomize();
// The next uniform value in [0, 1).
float Rnd();
// The greatest whole number not above x.
double Int(double x);

// A box with the prompt and one OK button, modal to the whole program, captioned with the
// program's title. Returns when the user closes it.
void MsgBox(const std::string& prompt);

// Ends the program at once; no further statement or handler runs.
[[noreturn]] void End();

}  // namespace forms
