#include "assets/pictures.h"

#include <map>

namespace assets {
namespace {

QSize pixelSize(PictureId id) {
    switch (id) {
        case PictureId::MarkerX:
            return {147, 140};
        case PictureId::GunSight:
            return {97, 72};
        default:
            return {32, 32};
    }
}

// Until the pixel art is drawn, a plain tile of the picture's size stands in for it.
QImage placeholder(PictureId id) {
    QImage image(pixelSize(id), QImage::Format_ARGB32);
    image.fill(QColor(128, 128, 128));
    return image;
}

}  // namespace

const QImage& picture(PictureId id) {
    static std::map<PictureId, QImage> loaded;
    auto it = loaded.find(id);
    if (it == loaded.end()) it = loaded.emplace(id, placeholder(id)).first;
    return it->second;
}

}  // namespace assets
