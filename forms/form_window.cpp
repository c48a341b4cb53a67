#include "forms/form_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

#include "assets/picture_icon.h"
#include "assets/pictures.h"
#include "forms/form.h"
#include "forms/form_button.h"
#include "forms/full_scale.h"
#include "forms/runtime.h"

namespace forms {
namespace {

constexpr float kTwipsPerPixel = 15.0f;

// Place and size are rounded separately, just as in Form::invalidate, so the area marked for
// repainting matches the area painted.
QRect pixelRect(float left, float top, int width, int height) {
    return {toPixels(left), toPixels(top), toPixels(static_cast<float>(width)),
            toPixels(static_cast<float>(height))};
}

// A line BorderWidth pixels wide covers the pixels from its coordinate onward, and reaches that
// far past its end too, so that the outer lines of the grid meet at the corners. No line is
// thinner than a device pixel, so that none vanishes at a scale below 1.
QRectF lineRect(const LineLayout& line, qreal hairline) {
    const qreal width = std::max<qreal>(line.borderWidth, hairline);
    const int x1 = toPixels(static_cast<float>(std::min(line.x1, line.x2)));
    const int x2 = toPixels(static_cast<float>(std::max(line.x1, line.x2)));
    const int y1 = toPixels(static_cast<float>(std::min(line.y1, line.y2)));
    const int y2 = toPixels(static_cast<float>(std::max(line.y1, line.y2)));
    return {qreal(x1), qreal(y1), x2 - x1 + width, y2 - y1 + width};
}

// Fills the single fixed frame just inside `rect`, `width` thick, and returns what it encloses.
// Filled, not stroked: a stroked pen lands a device pixel off at display scale 2.
QRectF paintFrame(QPainter& painter, const QRectF& rect, qreal width) {
    const QRectF inside = rect.adjusted(width, width, -width, -width);
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), width), Qt::black);
    painter.fillRect(QRectF(rect.left(), inside.bottom(), rect.width(), width), Qt::black);
    painter.fillRect(QRectF(rect.left(), inside.top(), width, inside.height()), Qt::black);
    painter.fillRect(QRectF(inside.right(), inside.top(), width, inside.height()), Qt::black);
    return inside;
}

void paintImage(QPainter& painter, const ImageControl& image, qreal hairline) {
    const ImageLayout& stored = image.stored();
    QRectF rect = pixelRect(image.left(), image.top(), stored.width, stored.height);
    if (stored.framed) rect = paintFrame(painter, rect, hairline);
    // Stretched with pixel repetition: the pictures are hard-edged pixel art.
    painter.drawImage(rect, assets::picture(stored.picture));
}

}  // namespace

// Rounds to the nearest pixel, with halves going away from zero: 7.5 twips give 1 and -7.5 give
// -1.
int toPixels(float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

FormWindow::FormWindow(Form& form) : form_(form) {
    const FormLayout& layout = form.formClass().layout;
    setWindowTitle(QString::fromStdString(layout.caption));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(pixelRect(static_cast<float>(layout.clientLeft),
                          static_cast<float>(layout.clientTop), layout.clientWidth,
                          layout.clientHeight));

    std::map<int, QPushButton*> byTabIndex;
    // Where buttons overlap, the one stored first lies on top, for clicks as for drawing: each
    // goes beneath the one stored before it, since a widget created later would lie above.
    QWidget* above = nullptr;
    for (const ControlLayout& control : layout.controls) {
        const auto* stored = std::get_if<ButtonLayout>(&control);
        if (!stored) continue;
        auto* button = new FormButton(this);
        if (above) button->stackUnder(above);
        above = button;
        button->setGeometry(pixelRect(static_cast<float>(stored->left),
                                      static_cast<float>(stored->top), stored->width,
                                      stored->height));
        button->setIcon(assets::pictureIcon(stored->picture));
        button->setIconSize(assets::picture(stored->picture).size());
        button->setEnabled(stored->enabled);
        button->setAutoDefault(false);
        if (buttons_.size() < static_cast<size_t>(stored->index)) buttons_.resize(stored->index);
        buttons_[stored->index - 1] = button;
        byTabIndex[stored->tabIndex] = button;

        const Handler handler = form.formClass().click.at(stored->index - 1);
        connect(button, &QPushButton::clicked, this, [handler] {
            if (handler) Runtime::current().deliver(handler);
        });
    }
    QWidget* previous = nullptr;
    for (const auto& [tabIndex, button] : byTabIndex) {
        if (previous) setTabOrder(previous, button);
        previous = button;
    }
}

void FormWindow::syncEnabled(const CommandButton& button) {
    // The parameter hides the method of the same name, hence the explicit this.
    this->button(button.stored().index).setEnabled(button.enabled());
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintAtFullScale(painter);
    // The background too, which Qt would erase at the unscaled place on a screen scaled below 1.
    // Qt clips the painter to the region being repainted, rounded out to device pixels.
    painter.fillRect(rect(), palette().window());
    const qreal thinnest = hairline(painter);
    const auto& controls = form_.formClass().layout.controls;
    // The first control stored lies on top, so paint from the end of the stored order.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (const auto* line = std::get_if<LineLayout>(&*it)) {
            painter.fillRect(lineRect(*line, thinnest), Qt::black);
        } else if (const auto* stored = std::get_if<ImageLayout>(&*it)) {
            const ImageControl& image = form_.imageAt(stored->index);
            if (image.visible()) paintImage(painter, image, thinnest);
        }
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // An accepted close hides the window without deleting it, so the form still owns a valid
    // object.
    event->accept();
    Runtime::current().windowClosed();
}

}  // namespace forms
