#pragma once

#include <QImage>

#include "assets/picture_id.h"

namespace assets {

// The one place a picture is resolved: loaded on first use and shared by every control that
// carries it. The image has the picture's own pixel size.
const QImage& picture(PictureId id);

}  // namespace assets
