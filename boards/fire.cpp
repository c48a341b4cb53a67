/*
 * Resolves one shot: control of the game is handed to the other window, then the cursor's position
 * is compared with the firing board's own flags and markers, and those that match are made
 * visible. The images carry the whole state, so a found flag is simply a visible one, and the game
 * is won when all five are visible.
 */
#include <array>

#include "boards/handlers.h"
#include "forms/services.h"
#include "sound/module1.h"

namespace boards {
namespace {

constexpr int kCursor = 1;
constexpr int kFirstFlag = 2, kLastFlag = 6;
constexpr int kFirstMarker = 7, kLastMarker = 31;

void handOver(FormRef own, FormRef other) {
    for (int button = 1; button <= 5; ++button) other().Command(button).setEnabled(true);
    for (int button = 1; button <= 5; ++button) own().Command(button).setEnabled(false);
    other().Image(kCursor).setVisible(true);
    own().Image(kCursor).setVisible(false);
}

// Both comparisons are always made, each exact; the cursor is read anew for every test.
bool onCursorCell(forms::Form& own, int picture) {
    const float left = own.Image(picture).Left();
    const float top = own.Image(picture).Top();
    const bool sameLeft = own.Image(kCursor).Left() == left;
    const bool sameTop = own.Image(kCursor).Top() == top;
    return sameLeft && sameTop;
}

bool allFlagsVisible(forms::Form& own) {
    // The flags are all read before any is judged, so an early hidden flag does not cut the
    // reported property reads short.
    std::array<bool, kLastFlag - kFirstFlag + 1> visible{};
    for (int flag = kFirstFlag; flag <= kLastFlag; ++flag)
        visible[flag - kFirstFlag] = own.Image(flag).Visible();
    for (const bool shown : visible)
        if (!shown) return false;
    return true;
}

}  // namespace

// One shot: the turn passes first, then the cell under the cursor is uncovered.
void Command5_Click(FormRef own, FormRef other) {
    handOver(own, other);
    forms::Form& board = own();
    // The hand-over only hid the cursor without moving it, so its position still marks the cell
    // fired at.
    for (int flag = kFirstFlag; flag <= kLastFlag; ++flag) {
        if (onCursorCell(board, flag)) {
            board.Image(flag).setVisible(true);
            Module1::PlayGoodSound();
        }
    }
    if (allFlagsVisible(board)) {
        forms::MsgBox("Победа!!!");
        forms::End();
    }
    for (int marker = kFirstMarker; marker <= kLastMarker; ++marker) {
        if (onCursorCell(board, marker)) {
            board.Image(marker).setVisible(true);
            Module1::PlayBadSound();
        }
    }
}

}  // namespace boards
