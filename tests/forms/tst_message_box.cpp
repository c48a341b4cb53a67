// The run time's message box as shown: its size against its caption, its one OK button, and the
// keys that close it.
#include <QMessageBox>
#include <QPushButton>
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

// Shows the box and, once it is up, looks at it and presses `key`. A box still open a second
// later is closed, so that a key that fails to close it fails the test instead of hanging it.
Seen showAndPress(const QString& caption, Qt::Key key, bool* closedByKey) {
    Seen seen;
    *closedByKey = false;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<QMessageBox*>(widget)) box = found;
        if (!box) return;
        QTimer::singleShot(1000, box, &QMessageBox::reject);
        seen = {box->isVisible() && box == QApplication::activeModalWidget(),
                box->size(),
                box->minimumSize(),
                box->maximumSize(),
                box->text(),
                box->buttons(),
                box->standardButton(box->buttons().value(0)),
                box->icon(),
                titleBarLabelWidth(*box)};
        QTest::keyClick(box, key);
        *closedByKey = !box->isVisible();
    });
    forms::showMessageBox("Победа!!!", caption.toStdString());
    return seen;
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
};

QTEST_MAIN(MessageBoxTest)
#include "tst_message_box.moc"
