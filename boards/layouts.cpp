/*
 * Builds the fixed descriptions of the two windows, from which their controls are created and
 * painted. Each make function fills in what sets its board apart, lets two shared helpers add the
 * buttons and pictures, then appends its own grid lines. Order matters for pictures and lines:
 * what is added earlier is painted later and so lies on top.
 */
#include "boards/layouts.h"

#include <vector>

namespace boards {
namespace {

using assets::PictureId;
using forms::ButtonLayout;
using forms::ControlLayout;
using forms::ImageLayout;
using forms::LineLayout;
using forms::OutsideControlLayout;

// At 15 twips a pixel this is 65 pixels against a cell's 64, so neighbouring pictures overlap by
// one pixel and framed ones share an edge.
constexpr int kPicture = 975;  // a cell and one pixel more
constexpr int kButton = 495;

// Which pictures, sizes and frames the two boards do not share.
struct BoardDifferences {
    PictureId arrows[4];      // Command1 right, Command2 down, Command3 up, Command4 left
    int fireLeft, fireWidth;  // Command5
    bool cursorVisible;       // Image1
    bool buttonsEnabled;      // Command1 to Command5
    int russiaSpainSize;      // Image2, Image3
    bool centreMarkerFramed;  // Image19
};

void addButtons(std::vector<ControlLayout>& controls, const BoardDifferences& board) {
    const bool on = board.buttonsEnabled;
    // The tab indexes run against the stored order, so the Tab key goes from Command1 to Command5
    // although Command5 is stored first.
    controls.push_back(
        ButtonLayout{5, board.fireLeft, 3480, board.fireWidth, 1095, on, 4, PictureId::GunSight});
    controls.push_back(ButtonLayout{4, 120, 2280, kButton, kButton, on, 3, board.arrows[3]});
    controls.push_back(ButtonLayout{3, 600, 1800, kButton, kButton, on, 2, board.arrows[2]});
    controls.push_back(ButtonLayout{2, 600, 2760, kButton, kButton, on, 1, board.arrows[1]});
    controls.push_back(ButtonLayout{1, 1080, 2280, kButton, kButton, on, 0, board.arrows[0]});
}

// The cursor, the flags on the top row, and one hidden shot marker on each cell.
void addPictures(std::vector<ControlLayout>& controls, const BoardDifferences& board) {
    // Stored ahead of the other pictures, so the cursor stays visible on top of a flag or marker
    // in the same cell.
    controls.push_back(ImageLayout{1, PictureId::Cannon, 3960, 2280, kPicture, kPicture,
                                   board.cursorVisible, true});
    const int small = board.russiaSpainSize;
    // These places are only a start: placeFlags later moves each flag to a randomly drawn cell.
    // The indexes 2 to 6 must stay, as the handlers find the flags by them.
    controls.push_back(
        ImageLayout{6, PictureId::FlagGreece, 5880, 360, kPicture, kPicture, false, true});
    controls.push_back(
        ImageLayout{5, PictureId::FlagGermany, 4920, 360, kPicture, kPicture, false, true});
    controls.push_back(
        ImageLayout{4, PictureId::FlagUnitedStates, 3960, 360, kPicture, kPicture, false, true});
    controls.push_back(ImageLayout{3, PictureId::FlagSpain, 3000, 360, small, small, false, true});
    controls.push_back(ImageLayout{2, PictureId::FlagRussia, 2040, 360, small, small, false, true});
    // Cell 25 becomes Image31 and cell 1 Image7. Coming after the flags, the markers lie below
    // them, so a visible flag covers the marker of its cell.
    for (int cell = 25; cell >= 1; --cell) {
        const int index = cell + 6;
        // Image19 is cell 13, the centre: 12 % 5 = 2 and 12 / 5 = 2 give left 3960 and top 2280,
        // the cursor's starting place.
        const bool framed = index != 19 || board.centreMarkerFramed;
        controls.push_back(ImageLayout{index, PictureId::MarkerX, 2040 + 960 * ((cell - 1) % 5),
                                       360 + 960 * ((cell - 1) / 5), kPicture, kPicture, false,
                                       framed});
    }
}

forms::FormLayout makeForm1() {
    // This board starts with its cursor showing and its buttons enabled, so Player 1 fires first.
    const BoardDifferences board{{PictureId::ArrowBlockRight, PictureId::ArrowBlockDown,
                                  PictureId::ArrowBlockUp, PictureId::ArrowBlockLeft},
                                 120,
                                 1455,
                                 true,
                                 true,
                                 kPicture,
                                 false};
    // These controls belong to this board alone. The form asks the run time's factory for them,
    // and the window paints nothing in their place.
    std::vector<ControlLayout> controls{
        OutsideControlLayout{2, 480, 5280, 3540, 375, 6},
        OutsideControlLayout{1, 4200, 5280, 3150, 375, 5},
    };
    addButtons(controls, board);
    addPictures(controls, board);
    // The four outer edges are two pixels wide and the eight inner lines one. Lines are painted
    // straight from the layout and never looked up by index, so the numbering may have gaps.
    const LineLayout lines[] = {
        {14, 6840, 5160, 2040, 5160, 2}, {13, 6840, 4200, 2040, 4200, 1},
        {12, 6840, 3240, 2040, 3240, 1}, {11, 3000, 360, 3000, 5160, 1},
        {10, 3960, 360, 3960, 5160, 1},  {9, 4920, 360, 4920, 5160, 1},
        {8, 5880, 360, 5880, 5160, 1},   {7, 6840, 2280, 2040, 2280, 1},
        {6, 6840, 1320, 2040, 1320, 1},  {5, 6840, 360, 6840, 5160, 2},
        {3, 2040, 360, 2040, 5160, 2},   {2, 6840, 360, 2040, 360, 2},
    };
    // Appended last, the lines are painted first and lie beneath the pictures.
    controls.insert(controls.end(), std::begin(lines), std::end(lines));
    return {"Form1", "Player 1", 60, 2235, 7560, 5685, "B", -1, std::move(controls)};
}

forms::FormLayout makeForm2() {
    // Cursor and buttons start switched off here; the first shot from the other board switches
    // them on.
    const BoardDifferences board{{PictureId::ArrowBarbedRight, PictureId::ArrowBarbedDown,
                                  PictureId::ArrowBarbedUp, PictureId::ArrowBarbedLeft},
                                 240,
                                 1335,
                                 false,
                                 false,
                                 960,
                                 true};
    std::vector<ControlLayout> controls;
    addButtons(controls, board);
    addPictures(controls, board);
    const LineLayout lines[] = {
        {12, 5880, 360, 5880, 5160, 1}, {11, 4920, 360, 4920, 5160, 1},
        {10, 3960, 360, 3960, 5160, 1}, {9, 3000, 360, 3000, 5160, 1},
        {8, 2040, 4200, 6840, 4200, 1}, {7, 2040, 3240, 6840, 3240, 1},
        {6, 2040, 2280, 6840, 2280, 1}, {5, 6840, 1320, 2040, 1320, 1},
        {4, 6840, 360, 6840, 5160, 2},  {3, 6840, 5160, 2040, 5160, 2},
        {2, 2040, 360, 6840, 360, 2},   {1, 2040, 360, 2040, 5160, 2},
    };
    controls.insert(controls.end(), std::begin(lines), std::end(lines));
    return {"Form2", "Player 2", 7845, 2235, 7560, 5655, "B", -1, std::move(controls)};
}

}  // namespace

// The first call builds the layout and later calls return the same object, so references into it
// hold until the program exits.
const forms::FormLayout& form1Layout() {
    static const forms::FormLayout layout = makeForm1();
    return layout;
}

const forms::FormLayout& form2Layout() {
    static const forms::FormLayout layout = makeForm2();
    return layout;
}

}  // namespace boards
