#include <utility>

#include "boards/grid.h"
#include "boards/handlers.h"
#include "boards/windows.h"
#include "forms/services.h"

namespace boards {
namespace {

// The pairs of flags tested for sharing a cell, in the order they are tested.
constexpr std::pair<int, int> kClashTests[] = {{2, 3}, {3, 4}, {4, 5}, {5, 6}, {2, 4},
                                               {2, 5}, {2, 6}, {3, 5}, {3, 6}, {4, 6}};

void drawCell(forms::ImageControl& flag) {
    forms::Randomize();
    const float r = forms::Rnd();
    const double drawn = forms::Int(forms::Checked([r] { return r * 25.0 + 1; }));
    for (int cell = 1; cell <= 25; ++cell) {
        if (drawn == cell) {
            flag.setTop(cellTop(cell));
            flag.setLeft(cellLeft(cell));
            return;
        }
    }
}

bool clash(forms::Form& own, int a, int b) {
    const float bLeft = own.Image(b).Left();
    const float bTop = own.Image(b).Top();
    const float aLeft = own.Image(a).Left();
    const bool sameLeft = aLeft == bLeft;
    const float aTop = own.Image(a).Top();
    const bool sameTop = aTop == bTop;
    return sameLeft && sameTop;
}

bool anyClash(forms::Form& own) {
    for (const auto& [a, b] : kClashTests)
        if (clash(own, a, b)) return true;
    return false;
}

}  // namespace

void placeFlags(forms::Form& own) {
    do {
        for (int flag = 2; flag <= 6; ++flag) drawCell(own.Image(flag));
    } while (anyClash(own));
}

// Both boards show Form2 first: for Form1 that loads the other board, for Form2 it shows itself.
void Form_Load(FormRef own) {
    Form2().Show();
    placeFlags(own());
}

}  // namespace boards
