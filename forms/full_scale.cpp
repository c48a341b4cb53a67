#include "forms/full_scale.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace forms {
namespace {

qreal ratioOf(const QPainter& painter) {
    return painter.device() ? painter.device()->devicePixelRatio() : 1.0;
}

}  // namespace

void paintAtFullScale(QPainter& painter) {
    // The device transform scales by the part of the ratio that Qt applies and shifts to the
    // widget's place in the window at that scale; the rest is scaled here, place included.
    const QTransform& device = painter.deviceTransform();
    const qreal applied = device.m11();
    const qreal missing = ratioOf(painter) / applied;
    if (qFuzzyCompare(missing, 1.0)) return;
    const QPointF place(device.dx() / applied, device.dy() / applied);
    painter.setWorldTransform(
        QTransform::fromScale(missing, missing) *
            QTransform::fromTranslate((missing - 1) * place.x(), (missing - 1) * place.y()),
        true);
}

qreal hairline(const QPainter& painter) { return std::max(1.0, 1.0 / ratioOf(painter)); }

}  // namespace forms
