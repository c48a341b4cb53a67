// The drawn board pictures, checked from the images the game loads.
#include <QtTest>

#include "assets/pictures.h"
#include "tests/assets/palette.h"

using assets::PictureId;
using namespace palette;

// Checks board pictures for size, exact set of colours and number of transparent pixels, and
// checks that repeated requests give the same image. One table row describes one picture, and the
// test slot runs once for each row. Positions of pixels play no part here, only which colours
// occur and how many pixels are clear. The declaration lets PictureId be used as a column type.
Q_DECLARE_METATYPE(assets::PictureId)

namespace {

using Colours = QSet<QRgb>;

const QImage& load(PictureId id) { return assets::picture(id); }

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void sizeColoursAndTransparency_data() {
        QTest::addColumn<PictureId>("id");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Colours>("named");
        QTest::addColumn<int>("transparent");  // -1: about half, for the freehand cannon

        // A set says which colours occur, not where, so this one also serves the United States and
        // the next one Germany.
        const Colours flagRussia{kBlack, kWhite, kBlue, kRed};
        const Colours flagSpain{kBlack, kWhite, kRed, kYellow};
        const Colours block{kBlack, kWhite, kGrey, kSilver};
        // kClear has to be listed wherever transparent pixels are expected, and left out where the
        // count is 0, or the two checks on the row contradict each other.
        const Colours barbed{kBlack, kWhite, kGrey, kSilver, kNavy, kClear};
        const QSize icon(32, 32);
        QTest::newRow("cannon") << PictureId::Cannon << icon
                                << Colours{kBlack, kMaroon, kNavy, kTeal,  kSilver,
                                           kRed,   kYellow, kCyan, kWhite, kClear}
                                << -1;
        QTest::newRow("flag_russia") << PictureId::FlagRussia << icon << flagRussia << 0;
        QTest::newRow("flag_spain") << PictureId::FlagSpain << icon << flagSpain << 0;
        QTest::newRow("flag_united_states")
            << PictureId::FlagUnitedStates << icon << flagRussia << 0;
        QTest::newRow("flag_germany") << PictureId::FlagGermany << icon << flagSpain << 0;
        QTest::newRow("flag_greece")
            << PictureId::FlagGreece << icon << Colours{kBlack, kWhite, kBlue} << 0;
        QTest::newRow("marker_x") << PictureId::MarkerX << QSize(147, 140) << Colours{kRed, kBlue}
                                  << 0;
        QTest::newRow("gun_sight")
            << PictureId::GunSight << QSize(97, 72) << Colours{kBlack, kWhite} << 0;
        QTest::newRow("arrow_block_right") << PictureId::ArrowBlockRight << icon << block << 0;
        QTest::newRow("arrow_block_down") << PictureId::ArrowBlockDown << icon << block << 0;
        QTest::newRow("arrow_block_up") << PictureId::ArrowBlockUp << icon << block << 0;
        QTest::newRow("arrow_block_left") << PictureId::ArrowBlockLeft << icon << block << 0;
        QTest::newRow("arrow_barbed_right") << PictureId::ArrowBarbedRight << icon << barbed << 44;
        QTest::newRow("arrow_barbed_down") << PictureId::ArrowBarbedDown << icon << barbed << 44;
        QTest::newRow("arrow_barbed_up") << PictureId::ArrowBarbedUp << icon << barbed << 44;
        QTest::newRow("arrow_barbed_left") << PictureId::ArrowBarbedLeft << icon << barbed << 44;
    }
    void sizeColoursAndTransparency() {
        QFETCH(PictureId, id);
        QFETCH(QSize, size);
        QFETCH(Colours, named);
        QFETCH(int, transparent);
        const QImage& image = load(id);
        QCOMPARE(image.size(), size);
        // Exactly the named colours: none missing, and no blend or stray shade among them.
        QCOMPARE(colours(image), named);
        const int clear = count(image, kClear);
        // A negative count selects the range instead. Integer division makes the limits 409 and
        // 614 of 1024 pixels, both excluded, so 410 to 613 pass.
        if (transparent >= 0)
            QCOMPARE(clear, transparent);
        else
            QVERIFY2(clear > 32 * 32 * 2 / 5 && clear < 32 * 32 * 3 / 5,
                     qPrintable(QString::number(clear)));
    }

    // Loaded once: every control that carries a picture shares the same image data.
    void loadedOnce() {
        // Kept as a reference, because a copy would have its own address and the comparison below
        // would fail.
        const QImage& first = load(PictureId::MarkerX);
        QCOMPARE(&load(PictureId::MarkerX), &first);
        // constBits gives the pixel buffer without detaching it, so the check itself cannot cause
        // a copy.
        QCOMPARE(load(PictureId::MarkerX).constBits(), first.constBits());
    }
};

// Reading a QImage needs no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(PicturesTest)
#include "tst_pictures.moc"
