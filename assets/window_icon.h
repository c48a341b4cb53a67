#pragma once

#include <QIcon>
#include <QImage>

namespace assets {

// The program's own icon: a blank slanting window. The 2-colour image is kept for displays of
// two colours; the desktop and the title bars use the two 16-colour images.
enum class WindowIconImage {
    Colour32,
    Colour16,
    Mono32,
};

const QImage& windowIconImage(WindowIconImage which);

// The 16 and 32 pixel colour images, for the windows' title bars and task switcher.
QIcon windowIcon();

}  // namespace assets
