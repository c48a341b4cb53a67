#pragma once

// The board's 5 by 5 grid of 960-twip cells; cell n (1 to 25) counts row by row from the top left.
namespace boards {

constexpr int kCellTwips = 960;
constexpr int kColumns = 5;

constexpr float cellLeft(int cell) { return 2040.0f + kCellTwips * ((cell - 1) % kColumns); }
constexpr float cellTop(int cell) { return 360.0f + kCellTwips * ((cell - 1) / kColumns); }

}  // namespace boards
