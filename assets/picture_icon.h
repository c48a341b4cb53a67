#pragma once

#include <QIcon>

#include "assets/picture_id.h"

namespace assets {

// A button's icon for a board picture. Whatever the display scale, it is drawn by pixel
// repetition at the size asked for, so the picture keeps its hard edges where a plain QIcon
// would smooth it; disabled and selected looks are left to the style, as for any icon.
// Give the button an icon size of the picture's own size to show it unscaled.
QIcon pictureIcon(PictureId id);

}  // namespace assets
