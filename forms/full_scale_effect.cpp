#include "forms/full_scale_effect.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "forms/full_scale.h"

namespace forms {

FullScaleEffect::FullScaleEffect(QWidget& widget) : QGraphicsEffect(&widget), widget_(widget) {}

void FullScaleEffect::draw(QPainter* painter) {
    const qreal ratio = painter->device()->devicePixelRatio();
    if (ratio >= 1) {
        drawSource(painter);
        return;
    }
    // A widget paints itself on the painter that Qt hands it, which does not scale below 1; in
    // an image of its own, under a painter that scales, it paints at the right resolution. Qt
    // paints the widget as if it had no effect while the effect draws it.
    QImage image((QSizeF(widget_.size()) * ratio).toSize().expandedTo({1, 1}),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter onImage(&image);
        onImage.scale(ratio, ratio);
        widget_.render(&onImage, {}, {}, QWidget::DrawChildren);
    }
    paintAtFullScale(*painter);
    painter->drawImage(QRectF(QPointF(), QSizeF(image.size()) / ratio), image);
}

}  // namespace forms
