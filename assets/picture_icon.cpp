#include "assets/picture_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <map>
#include <tuple>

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

    // Made once per size and look: a button repaints its icon at every hand-over.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const auto key = std::make_tuple(size.width(), size.height(), mode, state);
        if (const auto made = made_.find(key); made != made_.end()) return made->second;
        QPixmap exact =
            QPixmap::fromImage(image_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        // At exactly the size asked for, the style's disabled look has nothing left to scale.
        if (mode != QIcon::Normal && mode != QIcon::Active)
            exact = QIcon(exact).pixmap(size, mode, state);
        return made_.emplace(key, exact).first->second;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {image_.size()}; }

    QIconEngine* clone() const override { return new PixelArtIconEngine(image_); }

  private:
    QImage image_;  // shares the loaded picture's pixels
    std::map<std::tuple<int, int, QIcon::Mode, QIcon::State>, QPixmap> made_;
};

}  // namespace

// One icon per picture, shared by every button that shows it, in every window.
QIcon pictureIcon(PictureId id) {
    static std::map<PictureId, QIcon> icons;
    auto it = icons.find(id);
    if (it == icons.end()) it = icons.emplace(id, QIcon(new PixelArtIconEngine(picture(id)))).first;
    return it->second;
}

}  // namespace assets
