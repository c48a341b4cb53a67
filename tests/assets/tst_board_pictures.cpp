// The pictures as the two board windows show them, through a whole game played by clicks.
// Runs at every display scale the test is started with (QT_SCALE_FACTOR); the window grabs are
// kept in $BOARD_ARTIFACTS as start, mid-game and victory screenshots.
#include <QDir>
#include <QPushButton>
#include <QtTest>

#include "assets/picture_icon.h"
#include "assets/pictures.h"
#include "boards/windows.h"
#include "forms/form_window.h"
#include "tests/assets/palette.h"
#include "tests/assets/stretched_check.h"
#include "tests/support/boards.h"
#include "tests/support/harness.h"

using assets::PictureId;
using namespace palette;

namespace {

enum Button { Right = 1, Down = 2, Up = 3, Left = 4, Fire = 5 };

// Flags Image2 to Image6 by cell. Player 1 finds Germany on cell 14 and the other four on the
// way round to cell 4; player 2 finds its 960-twip Spain on cell 14.
// Known fault of the run time at display scale 2: it strokes a frame with a one-pixel pen, whose
// line is centred on the pixel edge and so lands a device pixel off. On the left and top it leaves
// a gap where the marker beneath a flag shows; on the right and bottom it covers the picture's
// edge, and shows through the cannon's transparent pixels there instead of the flag.

const std::vector<int> kForm1Flags{15, 10, 5, 14, 4};
const std::vector<int> kForm2Flags{21, 14, 22, 23, 24};

using testing::drawsFor;

void click(forms::Form& form, Button button) {
    QTest::mouseClick(&form.window().button(button), Qt::LeftButton);
}

QImage grab(forms::Form& form) {
    return form.window().grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

int scaleOf(const QImage& shown) { return qRound(shown.devicePixelRatio()); }

// A picture control's rectangle in device pixels, inside its frame if it has one.
QRect insideOf(const forms::Form& form, int image, int scale, bool* framed = nullptr) {
    const forms::ImageControl& control = form.imageAt(image);
    const auto& stored = control.stored();
    QRect rect(forms::toPixels(control.left()), forms::toPixels(control.top()),
               forms::toPixels(float(stored.width)), forms::toPixels(float(stored.height)));
    if (framed) *framed = stored.framed;
    if (stored.framed) rect.adjust(1, 1, -1, -1);
    return {rect.topLeft() * scale, rect.size() * scale};
}

// The frame's ring of device pixels just around a picture's inside.
bool framedInBlack(const QImage& shown, QRect inside, int scale) {
    const QRect outer = inside.adjusted(-scale, -scale, scale, scale);
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!inside.contains(x, y) && at(shown, x, y) != kBlack) return false;
    return true;
}

QRect blackBounds(const QImage& shown) {
    QRect box;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (at(shown, x, y) == kBlack) box |= QRect(x, y, 1, 1);
    return box;
}

void keep(const QImage& shown, const QString& name) {
    const QString dir = qEnvironmentVariable("BOARD_ARTIFACTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QVERIFY(shown.save(dir + "/" + name + ".png"));
}

}  // namespace

class BoardPicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void wholeGame() {
        testing::Harness harness;
        std::vector<float> draws = drawsFor(kForm2Flags);
        const std::vector<float> form1 = drawsFor(kForm1Flags);
        draws.insert(draws.end(), form1.begin(), form1.end());
        harness.scriptDraws(draws);
        harness.runtime().startUp(boards::form1Class());
        forms::Form& form1Window = boards::Form1();
        forms::Form& form2Window = boards::Form2();
        keep(grab(form1Window), "start-player1");
        keep(grab(form2Window), "start-player2");

        const QImage& marker = assets::picture(PictureId::MarkerX);

        // Player 1 misses on the centre cell: its marker there has no frame.
        click(form1Window, Fire);
        QImage shown = grab(form1Window);
        const int scale = scaleOf(shown);
        bool framed = true;
        QRect inside = insideOf(form1Window, 19, scale, &framed);
        QVERIFY(!framed);
        QCOMPARE(inside.size(), QSize(65, 65) * scale);
        QCOMPARE(checkStretched(shown, inside, marker), QString());
        QCOMPARE(at(shown, inside.left(), inside.top()), kBlue);

        // Player 2 misses there too: every other marker is framed.
        click(form2Window, Fire);
        shown = grab(form2Window);
        inside = insideOf(form2Window, 19, scale, &framed);
        QVERIFY(framed);
        QCOMPARE(checkStretched(shown, inside, marker), QString());
        QVERIFY(framedInBlack(shown, inside, scale));

        // Player 1 finds Germany on cell 14: the flag hides the marker uncovered with it.
        click(form1Window, Right);
        click(form1Window, Fire);
        QVERIFY(form1Window.imageAt(5).visible() && form1Window.imageAt(20).visible());
        const QImage flagOnly = grab(form1Window);
        const QRect flag = insideOf(form1Window, 5, scale);
        QCOMPARE(checkStretched(flagOnly, flag, assets::picture(PictureId::FlagGermany)),
                 QString());
        QVERIFY(framedInBlack(flagOnly, flag, scale));

        // Player 2 finds its Spain there, a pixel smaller than the marker beneath it.
        click(form2Window, Right);
        click(form2Window, Fire);
        QVERIFY(form2Window.imageAt(3).visible() && form2Window.imageAt(20).visible());
        shown = grab(form2Window);
        const QRect spain = insideOf(form2Window, 3, scale);
        QCOMPARE(spain.size(), QSize(62, 62) * scale);
        QCOMPARE(checkStretched(shown, spain, assets::picture(PictureId::FlagSpain)), QString());
        QVERIFY(framedInBlack(shown, spain, scale));
        keep(shown, "mid-game-player2");

        // Back on player 1's turn the cannon stands over Germany, which shows all round it.
        shown = grab(form1Window);
        QCOMPARE(insideOf(form1Window, 1, scale), flag);
        QCOMPARE(checkStretched(shown, flag, assets::picture(PictureId::Cannon), &flagOnly),
                 QString());
        keep(shown, "mid-game-player1");

        // The rest of player 1's flags, with player 2 firing in between, to the victory.
        QImage victory1, victory2;
        harness.whileMessageBoxOpen = [&] {
            victory1 = grab(form1Window);
            victory2 = grab(form2Window);
        };
        for (const Button move : {Right, Up, Up, Left}) {
            click(form1Window, move);
            click(form1Window, Fire);
            if (harness.exitStatus) break;
            click(form2Window, Fire);
        }
        QCOMPARE(harness.messageBoxes.size(), size_t(1));
        QVERIFY(!victory1.isNull() && !victory2.isNull());
        keep(victory1, "victory-player1");
        keep(victory2, "victory-player2");
        const QImage* flags[] = {
            &assets::picture(PictureId::FlagRussia), &assets::picture(PictureId::FlagSpain),
            &assets::picture(PictureId::FlagUnitedStates), &assets::picture(PictureId::FlagGermany),
            &assets::picture(PictureId::FlagGreece)};
        // The hand-over hid the cursor before the victory: all five flags show whole.
        QVERIFY(!form1Window.imageAt(1).visible());
        for (int image = 2; image <= 6; ++image)
            QCOMPARE(
                checkStretched(victory1, insideOf(form1Window, image, scale), *flags[image - 2]),
                QString());
    }

    // The fire button shows the gun sight at its own size, centred: its ring 79 by 66 pixels.
    void boardFireButton() {
        testing::Harness harness;
        harness.runtime().startUp(boards::form1Class());
        const QImage face = boards::Form1().window().button(Fire).grab().toImage();
        keep(face, "fire-button");
        const int scale = scaleOf(face);
        const QRect ring = blackBounds(face);
        QCOMPARE(ring.size(), QSize(79, 66) * scale);
        QCOMPARE(ring.left() / scale, (face.width() / scale - 97) / 2 + 12);
    }

    // The button icon of a picture keeps it hard-edged and unscaled at every display scale,
    // and lets the face show through its transparent pixels.
    void pictureIconOnButton() {
        QPushButton fire;
        fire.setFixedSize(97, 73);
        fire.setIcon(assets::pictureIcon(PictureId::GunSight));
        fire.setIconSize(QSize(97, 72));
        QImage face = fire.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const int scale = scaleOf(face);
        const QRect ring = blackBounds(face);
        QCOMPARE(ring.size(), QSize(79, 66) * scale);
        QCOMPARE(ring.left(), ((face.width() / scale - 97) / 2 + 12) * scale);
        const QRect picture((face.width() / scale - 97) / 2 * scale, ring.top() - 3 * scale,
                            97 * scale, 72 * scale);
        QCOMPARE(checkStretched(face, picture, assets::picture(PictureId::GunSight)), QString());

        QPushButton right;
        right.setFixedSize(33, 33);
        right.setIcon(assets::pictureIcon(PictureId::ArrowBarbedRight));
        right.setIconSize(QSize(32, 32));
        face = right.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The tile fills the button but for a pixel; find it by its top left outline pixel.
        QPoint tile(-1, -1);
        for (int y = 0; y < 4 * scale && tile.x() < 0; ++y)
            for (int x = 0; x < 4 * scale && tile.x() < 0; ++x)
                if (at(face, x, y) == kBlack) tile = QPoint(x - scale, y);
        QVERIFY(tile.x() >= 0);
        // The shaft's cut-open end and the spare row show the button's face, none of the tile.
        const QSet<QRgb> tileColours =
            palette::colours(assets::picture(PictureId::ArrowBarbedRight));
        QVERIFY(!tileColours.contains(at(face, tile.x(), tile.y() + 15 * scale)));
        QVERIFY(!tileColours.contains(at(face, tile.x() + 10 * scale, tile.y() + 31 * scale)));
        QCOMPARE(at(face, tile.x() + 20 * scale, tile.y() + 15 * scale), kNavy);

        // Disabled, the style's look: the picture changes, and stays in place.
        right.setEnabled(false);
        const QImage disabled = right.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(at(disabled, tile.x() + 20 * scale, tile.y() + 15 * scale) != kNavy);
    }
};

QTEST_MAIN(BoardPicturesTest)
#include "tst_board_pictures.moc"
