/*
 * Picks the source of a picture by its id and keeps the resulting image for later calls.
 */
#include "assets/pictures.h"

#include <map>

#include "assets/bitmaps.h"
#include "assets/drawn_icons.h"

namespace assets {
namespace {

QImage draw(PictureId id) {
    switch (id) {
        case PictureId::MarkerX:
            return drawMarkerX();
        case PictureId::GunSight:
            return drawGunSight();
        default:
            return drawnIcon(id);
    }
}

}  // namespace

const QImage& picture(PictureId id) {
    static std::map<PictureId, QImage> loaded;
    auto it = loaded.find(id);
    // Map nodes do not move on insertion, so references returned earlier stay valid.
    if (it == loaded.end()) it = loaded.emplace(id, draw(id)).first;
    return it->second;
}

}  // namespace assets
