/*
 * Turns cell numbers into random draws and picture positions back into cell numbers, and reads
 * turn state from a form's controls.
 */
#include "tests/support/boards.h"

#include <QPushButton>

#include "boards/grid.h"
#include "forms/form_window.h"

namespace testing {
namespace {

// A mixed state matches neither value, so onTurn and offTurn can both be false.
bool buttonsAndCursor(forms::Form& form, bool shown) {
    for (int button = 1; button <= 5; ++button)
        if (form.window().button(button).isEnabled() != shown) return false;
    return form.imageAt(1).visible() == shown;
}

}  // namespace

std::vector<float> drawsFor(const std::vector<int>& cells) {
    std::vector<float> draws;
    // The half aims at the middle of the cell's 1/25 share, clear of rounding at its edges: cell
    // 13 gives 12.5 / 25 = 0.5.
    for (const int cell : cells) draws.push_back((cell - 1 + 0.5f) / 25.0f);
    return draws;
}

int cellOf(const forms::ImageControl& picture) {
    for (int cell = 1; cell <= 25; ++cell)
        if (picture.left() == boards::cellLeft(cell) && picture.top() == boards::cellTop(cell))
            return cell;
    return 0;
}

bool onTurn(forms::Form& form) { return buttonsAndCursor(form, true); }
bool offTurn(forms::Form& form) { return buttonsAndCursor(form, false); }

}  // namespace testing
