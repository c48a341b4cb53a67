#pragma once

#include <vector>

#include "forms/form.h"

// What tests read off the boards, and the draws that put flags where a test wants them.
namespace testing {

// The draws that land the flags, in placement order, on the given cells.
std::vector<float> drawsFor(const std::vector<int>& cells);

// The cell (1 to 25) on whose origin the picture stands, or 0 if on none.
int cellOf(const forms::ImageControl& picture);

// On turn: the board's five buttons enabled and its cursor shown; off turn: the reverse.
bool onTurn(forms::Form& form);
bool offTurn(forms::Form& form);

}  // namespace testing
