#include "forms/form_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "forms/full_scale.h"

namespace forms {

// As QPushButton paints itself, with the scale its painter leaves out. The picture is scaled by
// pixel repetition, as on the board, where the scale is not whole.
void FormButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    paintAtFullScale(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace forms
