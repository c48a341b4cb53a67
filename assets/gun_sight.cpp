#include <cmath>

#include "assets/bitmaps.h"

namespace assets {
namespace {

constexpr int kWidth = 97;
constexpr int kHeight = 72;
constexpr int kCentreX = 51;
constexpr int kHairY = 35;

// The ring spans x 12 to 90 and y 3 to 68: 79 pixels across, centred on the vertical hair, and
// 66 down, so its middle falls between two rows.
constexpr double kRingCentreY = 35.5;
constexpr double kRingHalfWidth = 39.5;
constexpr double kRingHalfHeight = 33.0;

bool insideRing(int x, int y) {
    const double dx = (x - kCentreX) / kRingHalfWidth;
    const double dy = (y - kRingCentreY) / kRingHalfHeight;
    return dx * dx + dy * dy <= 1.0;
}

// The ring's outline: the inside pixels that touch the outside across an edge, which gives an
// unbroken one-pixel line with no smoothing.
bool onRing(int x, int y) {
    return insideRing(x, y) && (!insideRing(x - 1, y) || !insideRing(x + 1, y) ||
                                !insideRing(x, y - 1) || !insideRing(x, y + 1));
}

}  // namespace

QImage drawGunSight() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRgb black = qRgb(0, 0, 0);
    auto set = [&](int x, int y) { image.setPixel(x, y, black); };

    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (onRing(x, y)) set(x, y);

    for (int y = 3; y <= 29; ++y) set(kCentreX, y);
    for (int y = 41; y <= 68; ++y) set(kCentreX, y);
    for (int x = 12; x <= 45; ++x) set(x, kHairY);
    for (int x = 57; x <= 90; ++x) set(x, kHairY);

    for (int d = -1; d <= 1; ++d) {
        set(kCentreX + d, 29);
        set(kCentreX + d, 41);
        set(45, kHairY + d);
        set(57, kHairY + d);
    }
    for (int y = 33; y <= 37; ++y)
        for (int x = 49; x <= 53; ++x) set(x, y);
    return image;
}

}  // namespace assets
