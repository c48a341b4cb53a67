#include "forms/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QtMath>
#include <algorithm>

#include "forms/full_scale_effect.h"

namespace forms {
namespace {

// A window manager's title bar shows the window's icon, the caption, and buttons to minimise,
// maximise and close. Qt sizes a box for its caption with 50 pixels to spare, too few for them,
// and the caption is cut short. Here the caption takes its width in the bold title font, and the
// rest five title bars' heights: a square each for the icon and the three buttons, and one more
// for the gaps between them. The window manager draws its title bar in device pixels, which a
// scale that Qt alone applies below 1 leaves as they are, so the box keeps the device pixels it
// has at a scale of 1.
int widthForCaption(const QMessageBox& box) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    QStyleOptionTitleBar option;
    option.initFrom(&box);
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &box);
    const int wanted = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 5 * bar;
    const qreal shrink = std::min(1.0, box.devicePixelRatio());
    return std::min(qCeil(wanted / shrink), box.screen()->availableGeometry().width());
}

// Qt fixes a box's size to its layout's least when the box is shown; a spacer as wide as the
// caption wants, across the row of the text, makes that width the least and adds no height.
void widenForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    const int width = widthForCaption(box) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0, 1,
                  grid->columnCount());
}

}  // namespace

void showMessageBox(const std::string& prompt, const std::string& caption) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption),
                    QString::fromStdString(prompt), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    widenForCaption(box);
    // The prompt and the button paint themselves, and would not scale below 1; the box itself
    // paints only its background, which Qt fills whole at any scale.
    for (QWidget* child : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setGraphicsEffect(new FullScaleEffect(*child));
    box.exec();
}

}  // namespace forms
