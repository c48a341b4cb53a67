#pragma once

#include <QtGlobal>

class QPainter;

namespace forms {

// Qt's painter scales a paint device by its device pixel ratio only from 1 up: below 1 it maps
// one logical pixel to one device pixel, so a window on a screen scaled below 1 would show its
// contents at full size, cut off by its own shrunken frame. Qt places and clips every widget at
// the true ratio all the same, and maps clicks by it; only the painting needs mending.

// Makes a painter just opened on a widget paint at its device's true ratio, in the widget's own
// logical coordinates, also for a child widget, which Qt has shifted to its unscaled place.
void paintAtFullScale(QPainter& painter);

// The logical width of the thinnest line that still covers a whole device pixel: one logical
// pixel, or more where the device has fewer pixels than that.
qreal hairline(const QPainter& painter);

}  // namespace forms
