#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// Checks a picture as a board window shows it, stretched over the device pixels `inside`:
// where the picture is uniform (a pixel and its neighbours alike) the window shows exactly that
// colour, where it is transparent the window shows `beneath` (if given), and nowhere does the
// window show a colour that is neither the picture's nor what lies beneath: no smoothing.
// Returns an empty string when it holds, else the first place where it does not.
QString checkStretched(const QImage& shown, QRect inside, const QImage& picture,
                       const QImage* beneath = nullptr);
