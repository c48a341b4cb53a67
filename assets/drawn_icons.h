#pragma once

#include <QImage>

#include "assets/picture_id.h"

namespace assets {

// The pixel art of a 32 by 32 board icon, read from the XPM text compiled into the program.
QImage drawnIcon(PictureId id);

}  // namespace assets
