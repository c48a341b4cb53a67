#pragma once

#include <QImage>

namespace assets {

// The two opaque two-colour bitmaps, drawn pixel by pixel: too large to review as XPM text,
// and regular enough to be described by their geometry.
QImage drawGunSight();  // 97 by 72, black on white
QImage drawMarkerX();   // 147 by 140, red on blue

}  // namespace assets
