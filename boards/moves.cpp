#include "boards/grid.h"
#include "boards/handlers.h"
#include "forms/services.h"

namespace boards {
namespace {

enum class Coordinate { Left, Top };

// One arrow: the cursor coordinate it moves, by how much, and the bound past which the move is
// undone. The bounds sit between the grid's outer cell origins and the next step beyond.
struct Move {
    Coordinate coordinate;
    float step;
    float bound;
};

constexpr Move kRight{Coordinate::Left, +kCellTwips, 5880};
constexpr Move kDown{Coordinate::Top, +kCellTwips, 4320};
constexpr Move kUp{Coordinate::Top, -kCellTwips, 240};
constexpr Move kLeft{Coordinate::Left, -kCellTwips, 1920};

float read(forms::Form& own, Coordinate coordinate) {
    forms::ImageControl& cursor = own.Image(1);
    return coordinate == Coordinate::Left ? cursor.Left() : cursor.Top();
}

void write(forms::Form& own, Coordinate coordinate, float twips) {
    forms::ImageControl& cursor = own.Image(1);
    coordinate == Coordinate::Left ? cursor.setLeft(twips) : cursor.setTop(twips);
}

// The move is written first and undone if the position read back lies past the bound; the
// strict test is what lets the cursor stand on the last column's origin, 5880.
void move(FormRef own, const Move& move) {
    const float from = read(own(), move.coordinate);
    write(own(), move.coordinate, forms::Checked([&] { return from + move.step; }));
    const float now = read(own(), move.coordinate);
    const bool beyond = move.step > 0 ? now > move.bound : now < move.bound;
    if (!beyond) return;
    const float again = read(own(), move.coordinate);
    write(own(), move.coordinate, forms::Checked([&] { return again - move.step; }));
}

}  // namespace

void Command1_Click(FormRef own) { move(own, kRight); }
void Command2_Click(FormRef own) { move(own, kDown); }
void Command3_Click(FormRef own) { move(own, kUp); }
void Command4_Click(FormRef own) { move(own, kLeft); }

}  // namespace boards
