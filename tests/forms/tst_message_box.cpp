// The run time's message box as shown: its size against its caption, its one OK button, the keys
// that close it, and what it paints at the display scale the test is started with
// (QT_SCALE_FACTOR).
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QtTest>

#include "forms/message_box.h"

namespace {

// What the test sees of the box while it is open.
struct Seen {
    bool shown = false;  // and modal
    QSize size, minimum, maximum;
    QString text;
    QList<QAbstractButton*> buttons;
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int labelWidth = 0;  // of a title bar laid out by the style at the box's width
};

// The room a title bar of the style, at the box's width, leaves for the caption beside the
// window's icon and its buttons to minimise, maximise and close.
int titleBarLabelWidth(const QMessageBox& box) {
    QStyleOptionTitleBar option;
    option.initFrom(&box);
    option.text = box.windowTitle();
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    option.subControls = QStyle::SC_All;
    option.rect = QRect(0, 0, box.width(),
                        box.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &box));
    return box.style()
        ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, &box)
        .width();
}

// Shows the box and, once it is up, hands it to `look`, which looks at it and closes it. A box
// still open a second later is closed, so that a way of closing it that fails fails the test
// instead of hanging it.
template <typename Look>
void showAndLook(const QString& caption, Look look) {
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<QMessageBox*>(widget)) box = found;
        if (!box) return;
        QTimer::singleShot(1000, box, &QMessageBox::reject);
        look(*box);
    });
    forms::showMessageBox("Победа!!!", caption.toStdString());
}

// Looks at the box and presses `key`.
Seen showAndPress(const QString& caption, Qt::Key key, bool* closedByKey) {
    Seen seen;
    *closedByKey = false;
    showAndLook(caption, [&](QMessageBox& box) {
        seen = {box.isVisible() && &box == QApplication::activeModalWidget(),
                box.size(),
                box.minimumSize(),
                box.maximumSize(),
                box.text(),
                box.buttons(),
                box.standardButton(box.buttons().value(0)),
                box.icon(),
                titleBarLabelWidth(box)};
        QTest::keyClick(&box, key);
        *closedByKey = !box.isVisible();
    });
    return seen;
}

// The box around the pixels of `area` that stand out from the background: what was painted
// there. Faint edges of smoothed text are left out, as they come and go with the text's size.
QRect paintedIn(const QImage& image, const QRect& area, QColor background) {
    QRect painted;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            const int difference = std::max({std::abs(colour.red() - background.red()),
                                             std::abs(colour.green() - background.green()),
                                             std::abs(colour.blue() - background.blue())});
            if (difference > 64) painted |= QRect(x, y, 1, 1);
        }
    return painted;
}

QRect scaled(const QRect& rect, qreal ratio) {
    return QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect();
}

// Where one widget of the box shows, in device pixels of the window: the box around what the
// window shows of it, and the box around what the widget paints at a scale of 1, as it should
// be shown at the window's scale.
struct Painted {
    QRect shown, expected;
};

Painted paintedOf(const QImage& window, QWidget& widget, qreal ratio) {
    const QColor background = widget.palette().color(QPalette::Window);
    const QRect place(widget.mapTo(widget.window(), QPoint()), widget.size());
    QImage atOne(widget.size(), QImage::Format_ARGB32);
    atOne.fill(background);
    widget.render(&atOne);
    const QRect painted = paintedIn(atOne, atOne.rect(), background);
    return {paintedIn(window, scaled(place, ratio) & window.rect(), background),
            scaled(painted.translated(place.topLeft()), ratio)};
}

// Near enough for a scaled painting: its edges within two device pixels of the scaled ones.
bool near(const QRect& shown, const QRect& expected) {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    return !shown.isEmpty() && close(shown.left(), expected.left()) &&
           close(shown.top(), expected.top()) && close(shown.right(), expected.right()) &&
           close(shown.bottom(), expected.bottom());
}

QString describe(const char* what, const Painted& painted) {
    const auto text = [](const QRect& r) {
        return QString("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    };
    return QString("the %1 shows at %2, not at %3")
        .arg(what, text(painted.shown), text(painted.expected));
}

}  // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void boxFitsItsCaptionAndClosesOnItsKeys_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("key");
        QTest::newRow("the program's title, Return") << "TOLMPR~2" << int(Qt::Key_Return);
        QTest::newRow("the program's title, Escape") << "TOLMPR~2" << int(Qt::Key_Escape);
        QTest::newRow("a caption wider than the prompt and its button")
            << "A caption a good deal wider than the box's prompt" << int(Qt::Key_Return);
    }
    void boxFitsItsCaptionAndClosesOnItsKeys() {
        QFETCH(QString, caption);
        QFETCH(int, key);
        bool closedByKey = false;
        const Seen seen = showAndPress(caption, Qt::Key(key), &closedByKey);
        QVERIFY(seen.shown);

        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        const QFontMetrics metrics(titleFont);
        QVERIFY2(metrics.elidedText(caption, Qt::ElideRight, seen.labelWidth) == caption,
                 qPrintable(QString("a %1 pixel wide box leaves %2 pixels for a caption of %3")
                                .arg(seen.size.width())
                                .arg(seen.labelWidth)
                                .arg(metrics.horizontalAdvance(caption))));
        QCOMPARE(seen.minimum, seen.size);
        QCOMPARE(seen.maximum, seen.size);

        QCOMPARE(seen.text, QString("Победа!!!"));
        QCOMPARE(seen.buttons.size(), qsizetype(1));
        QCOMPARE(seen.button, QMessageBox::Ok);
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QVERIFY(closedByKey);
    }

    // Qt's painter does not scale below a ratio of 1, while Qt places and clips the box's widgets
    // at the true ratio: unmended, the prompt and the button show nothing inside their places.
    // The screen grab of the offscreen platform is cut short above a ratio of 1.
    void boxShowsItsPromptAndButtonWhereTheyTakeClicks() {
        if (QGuiApplication::primaryScreen()->devicePixelRatio() > 1)
            QSKIP("the offscreen platform grabs only part of a window scaled above 1");
        Painted prompt, button;
        bool exposed = false, closedByClick = false;
        showAndLook("TOLMPR~2", [&](QMessageBox& box) {
            exposed = QTest::qWaitForWindowExposed(&box);
            const qreal ratio = box.devicePixelRatio();
            const QImage window = box.screen()->grabWindow(box.winId()).toImage();
            for (QLabel* label : box.findChildren<QLabel*>())
                if (label->text() == box.text()) prompt = paintedOf(window, *label, ratio);
            QAbstractButton* const ok = box.buttons().value(0);
            if (!ok) return;
            button = paintedOf(window, *ok, ratio);
            const QPointF centre = QRectF(button.shown).center() / ratio;
            QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, centre.toPoint());
            closedByClick = !box.isVisible();
        });
        QVERIFY(exposed);
        QVERIFY2(near(prompt.shown, prompt.expected), qPrintable(describe("prompt", prompt)));
        QVERIFY2(near(button.shown, button.expected), qPrintable(describe("button", button)));
        QVERIFY(closedByClick);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "tst_message_box.moc"
