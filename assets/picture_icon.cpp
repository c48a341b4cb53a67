#include "assets/picture_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include "assets/pictures.h"

namespace assets {
namespace {

class PixelArtIconEngine final : public QIconEngine {
  public:
    explicit PixelArtIconEngine(const QImage& image) : image_(image) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap shown = pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state);
        shown.setDevicePixelRatio(scale);
        painter->drawPixmap(rect.topLeft(), shown);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap exact =
            QPixmap::fromImage(image_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        if (mode == QIcon::Normal || mode == QIcon::Active) return exact;
        // At exactly the size asked for, the style's disabled look has nothing left to scale.
        return QIcon(exact).pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {image_.size()}; }

    QIconEngine* clone() const override { return new PixelArtIconEngine(image_); }

  private:
    QImage image_;  // shares the loaded picture's pixels
};

}  // namespace

QIcon pictureIcon(PictureId id) { return QIcon(new PixelArtIconEngine(picture(id))); }

}  // namespace assets
