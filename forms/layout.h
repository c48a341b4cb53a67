#pragma once

#include <string>
#include <variant>
#include <vector>

#include "assets/picture_id.h"

// A window's stored layout: its own properties and its controls in stored order. All places and
// sizes are in twips (15 to a pixel at 96 dots per inch).
namespace forms {

struct ButtonLayout {
    int index;  // Command<index>
    int left, top, width, height;
    bool enabled;
    int tabIndex;
    assets::PictureId picture;
};

// A stretched picture control; every image of the game stretches its picture to its rectangle.
struct ImageLayout {
    int index;  // Image<index>
    assets::PictureId picture;
    int left, top, width, height;
    bool visible;
    bool framed;  // BorderStyle 1
};

struct LineLayout {
    int index;  // Line<index>
    int x1, y1, x2, y2;
    int borderWidth;  // pixels
};

// A hidden outside control (the multimedia control); only its place and tab index are stored.
struct OutsideControlLayout {
    int index;  // MMControl<index>
    int left, top, width, height;
    int tabIndex;
};

using ControlLayout = std::variant<ButtonLayout, ImageLayout, LineLayout, OutsideControlLayout>;

struct FormLayout {
    std::string name;     // "Form1"
    std::string caption;  // title bar text
    int clientLeft, clientTop, clientWidth, clientHeight;
    // Two further stored window properties that nothing reads.
    std::string storedText;
    int storedNumber;
    std::vector<ControlLayout> controls;  // stored order: the first lies on top
};

}  // namespace forms
