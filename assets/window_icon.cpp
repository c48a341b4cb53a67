/*
 * Loads the program icon's images from compiled-in XPM text, keeps each one after its first use,
 * and builds a two-size QIcon from the colour pair.
 */
#include "assets/window_icon.h"

#include <QPixmap>
#include <map>

#include "assets/window_icon_16.xpm"
#include "assets/window_icon_32.xpm"
#include "assets/window_icon_32_mono.xpm"

namespace assets {
namespace {

const char* const* xpmOf(WindowIconImage which) {
    switch (which) {
        case WindowIconImage::Colour32:
            return window_icon_32_xpm;
        case WindowIconImage::Colour16:
            return window_icon_16_xpm;
        case WindowIconImage::Mono32:
            return window_icon_32_mono_xpm;
    }
    // Reached only by a value outside the enumerators, which gets the 32 pixel colour image
    // instead of an exception.
    return window_icon_32_xpm;
}

}  // namespace

const QImage& windowIconImage(WindowIconImage which) {
    static std::map<WindowIconImage, QImage> loaded;
    auto it = loaded.find(which);
    if (it == loaded.end())
        it = loaded.emplace(which, QImage(xpmOf(which)).convertToFormat(QImage::Format_ARGB32))
                 .first;
    return it->second;
}

// QPixmap needs the application object to exist before this is called.
QIcon windowIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(windowIconImage(WindowIconImage::Colour16)));
    icon.addPixmap(QPixmap::fromImage(windowIconImage(WindowIconImage::Colour32)));
    return icon;
}

}  // namespace assets
