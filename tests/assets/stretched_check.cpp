/*
 * Visits the device pixels of a rectangle one by one, maps each back to a picture pixel by integer
 * division and reports the first that breaks a rule. It reads pixels through palette::at, so
 * transparent pixels compare equal whatever colour bits they carry. Nothing is kept between calls.
 */
#include "tests/assets/stretched_check.h"

#include <QSet>
#include <algorithm>

#include "tests/assets/palette.h"

using palette::at;
using palette::kClear;

QString checkStretched(const QImage& shown, QRect inside, const QImage& picture,
                       const QImage* beneath) {
    QSet<QRgb> own = palette::colours(picture);
    // With kClear gone, a transparent pixel in `shown` passes the last check only where `beneath`
    // is transparent there too.
    own.remove(kClear);
    // How far apart two picture pixels shown on neighbouring device pixels can lie.
    const int reachX = 1 + picture.width() / inside.width();
    // A picture 140 high on 65 device rows gives 1 + 2 = 3, an enlarged one 1. `inside` must not
    // be empty, as its size is the divisor.
    const int reachY = 1 + picture.height() / inside.height();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // The picture pixel this device pixel shows; a scaler may round either way, so
            // only what its whole neighbourhood agrees on is asserted exactly.
            const int px = (x - inside.left()) * picture.width() / inside.width();
            const int py = (y - inside.top()) * picture.height() / inside.height();
            QSet<QRgb> around;
            for (int dy = -reachY; dy <= reachY; ++dy)
                for (int dx = -reachX; dx <= reachX; ++dx)
                    around.insert(at(picture, std::clamp(px + dx, 0, picture.width() - 1),
                                     std::clamp(py + dy, 0, picture.height() - 1)));
            const QRgb pixel = at(shown, x, y);
            // `beneath` is read at the same coordinates as `shown`, so both must be grabs of the
            // same window at the same scale.
            const bool showsBeneath = beneath && pixel == at(*beneath, x, y);
            const QString where =
                QString("at %1,%2 (picture %3,%4): ").arg(x).arg(y).arg(px).arg(py);
            if (around.size() == 1 && *around.begin() == kClear && beneath && !showsBeneath)
                return where + "a transparent pixel hides what lies beneath";
            if (around.size() == 1 && *around.begin() != kClear && pixel != *around.begin())
                return where +
                       QString("shows %1 for %2").arg(pixel, 8, 16).arg(*around.begin(), 8, 16);
            if (!own.contains(pixel) && !showsBeneath)
                return where + QString("colour %1 is not the picture's").arg(pixel, 8, 16);
        }
    }
    return {};
}
