// The five flags: frame, bands and emblems, and the names written under them.
#include <QtTest>

#include "assets/pictures.h"
#include "tests/assets/palette.h"

using assets::PictureId;
using namespace palette;

// Compares pixels of the flag pictures with colours and coordinates written out in the tests. Two
// tests are table-driven: the slot ending in _data fills the rows, then QtTest runs the slot of
// the same name once per row, and QFETCH picks the columns by name. The other three each examine
// one emblem at fixed positions. The tests only read the images they get from assets::picture, so
// none depends on another having run. The declaration here lets a PictureId travel through a table
// column.
Q_DECLARE_METATYPE(assets::PictureId)

namespace {

// Any letter without a case gives kClear, so a mistyped letter in a bands table fails against an
// opaque pixel instead of passing unnoticed.
QRgb colourOf(char name) {
    switch (name) {
        case 'k':
            return kBlack;
        case 'w':
            return kWhite;
        case 'r':
            return kRed;
        case 'y':
            return kYellow;
        case 'b':
            return kBlue;
    }
    return kClear;
}

// Both end rows are included: a name line starting at row 21 is searched with 21 and 25.
bool hasBlack(const QImage& image, int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
        if (at(image, x, y) == kBlack) return true;
    return false;
}

// The widths of the runs of columns that hold black in rows y0 to y1, and the blank runs
// between them.
void letterRuns(const QImage& image, int y0, int y1, QList<int>* letters, QList<int>* gaps) {
    // With black in columns 1 to 3 and 5 to 8 only, letters becomes 3, 4 and gaps becomes 1.
    // Results are appended, so the caller passes empty lists.
    int run = 0, blank = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (hasBlack(image, x, y0, y1)) {
            // A gap is stored when the next letter begins, so the right margin is never counted.
            // The left margin is skipped because no letter has been stored yet.
            if (run == 0 && !letters->isEmpty()) gaps->append(blank);
            ++run;
            blank = 0;
        } else {
            if (run > 0) letters->append(run);
            run = 0;
            ++blank;
        }
    }
    // A letter touching the right edge has no blank column after it to close its run.
    if (run > 0) letters->append(run);
}

}  // namespace

class FlagsTest : public QObject {
    Q_OBJECT

  private slots:
    void frameAndBands_data() {
        QTest::addColumn<PictureId>("id");
        QTest::addColumn<int>("frameBottom");
        // The colours inside the frame, row by row, down a column clear of any emblem.
        QTest::addColumn<QByteArray>("bands");
        QTest::newRow("russia") << PictureId::FlagRussia << 19 << QByteArray("wwwwwwbbbbbbrrrrrr");
        QTest::newRow("spain") << PictureId::FlagSpain << 19 << QByteArray("rrrryyyyyyyyyyrrrr");
        QTest::newRow("united states")
            << PictureId::FlagUnitedStates << 14 << QByteArray("rwrwrwrwrwrwr");
        QTest::newRow("germany") << PictureId::FlagGermany << 19
                                 << QByteArray("kkkkkkrrrrrryyyyyy");
        QTest::newRow("greece") << PictureId::FlagGreece << 19 << QByteArray("bbwwbbwwbbwwbbwwbb");
    }
    void frameAndBands() {
        QFETCH(PictureId, id);
        QFETCH(int, frameBottom);
        QFETCH(QByteArray, bands);
        const QImage& image = assets::picture(id);
        for (int x = 0; x < 32; ++x) {
            QCOMPARE(at(image, x, 0), kBlack);
            QCOMPARE(at(image, x, frameBottom), kBlack);
        }
        for (int y = 0; y <= frameBottom; ++y) {
            QCOMPARE(at(image, 0, y), kBlack);
            QCOMPARE(at(image, 31, y), kBlack);
        }
        // One letter per row between the frame lines: 18 for a bottom line at row 19, 13 for one
        // at row 14. A failure here leaves the test before the loop below can index past the end
        // of bands.
        QCOMPARE(bands.size(), frameBottom - 1);
        // Row 1 is the first inside the frame, hence y - 1. Column 20 lies right of the arms, star
        // field and cross checked below; 30 is the last column before the frame.
        for (int y = 1; y < frameBottom; ++y)
            for (const int x : {20, 30}) QCOMPARE(at(image, x, y), colourOf(bands[y - 1]));
    }

    void names_data() {
        QTest::addColumn<PictureId>("id");
        QTest::addColumn<int>("frameBottom");
        QTest::addColumn<QList<int>>("nameTops");  // one 5-row line of capitals each
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("gap");
        QTest::newRow("RUSSIA") << PictureId::FlagRussia << 19 << QList<int>{21} << 1 << 6 << 1;
        QTest::newRow("SPAIN") << PictureId::FlagSpain << 19 << QList<int>{21} << 1 << 5 << 2;
        QTest::newRow("UNITED STATES")
            << PictureId::FlagUnitedStates << 14 << QList<int>{16, 22} << 1 << 6 << 1;
        // Six letters: the name ends without its last Y.
        QTest::newRow("GERMAN") << PictureId::FlagGermany << 19 << QList<int>{21} << 1 << 6 << 1;
        QTest::newRow("GREECE") << PictureId::FlagGreece << 19 << QList<int>{23} << 2 << 6 << 1;
    }
    void names() {
        QFETCH(PictureId, id);
        QFETCH(int, frameBottom);
        QFETCH(QList<int>, nameTops);
        QFETCH(int, left);
        QFETCH(int, letters);
        QFETCH(int, gap);
        const QImage& image = assets::picture(id);
        // Below the frame: a white strip with nothing on it but the black name.
        for (int y = frameBottom + 1; y < 32; ++y) {
            // For tops 16 and 22 this is true on rows 16 to 20 and 22 to 26, so row 21 between the
            // two words must be blank.
            const bool inName = std::any_of(nameTops.begin(), nameTops.end(),
                                            [y](int top) { return y >= top && y < top + 5; });
            int black = 0;
            for (int x = 0; x < 32; ++x) {
                const QRgb pixel = at(image, x, y);
                QVERIFY(pixel == kWhite || pixel == kBlack);
                black += pixel == kBlack;
            }
            // Checks both directions: a name row without black fails, and so does a blank row with
            // black in it.
            QVERIFY2(inName == (black > 0), qPrintable(QString("row %1").arg(y)));
        }
        for (const int top : nameTops) {
            QList<int> widths, gaps;
            letterRuns(image, top, top + 4, &widths, &gaps);
            QCOMPARE(widths.size(), letters);
            for (const int width : widths) QVERIFY(width >= 3 && width <= 5);
            for (const int blank : gaps) QCOMPARE(blank, gap);
            // The search below has no bound of its own. It ends because the letter count checked
            // above has already proved that some column holds black.
            int first = 0;
            while (!hasBlack(image, first, top, top + 4)) ++first;
            QCOMPARE(first, left);
        }
    }

    void spanishArms() {
        const QImage& image = assets::picture(PictureId::FlagSpain);
        // Two pillars with black ends, white with a red band.
        for (const int x : {5, 12}) {
            QCOMPARE(at(image, x, 8), kBlack);
            QCOMPARE(at(image, x, 13), kBlack);
            QCOMPARE(at(image, x, 7), kYellow);
            QCOMPARE(at(image, x, 14), kYellow);
            QSet<QRgb> shaft;
            for (int y = 9; y <= 12; ++y) shaft.insert(at(image, x, y));
            QCOMPARE(shaft, (QSet<QRgb>{kWhite, kRed}));
        }
        // The shield between them: red with black and white marks, narrower at its top.
        QSet<QRgb> shield;
        for (int y = 6; y <= 12; ++y)
            for (int x = 7; x <= 10; ++x) shield.insert(at(image, x, y));
        // The scanned block also takes in the yellow corners checked next, so the set is tested
        // for what it contains, not for equality.
        QVERIFY(shield.contains(kRed) && shield.contains(kBlack) && shield.contains(kWhite));
        QCOMPARE(at(image, 7, 6), kYellow);
        QCOMPARE(at(image, 10, 6), kYellow);
        QCOMPARE(at(image, 7, 10), kRed);
        // Nothing of the arms reaches outside x 5 to 12, y 6 to 13.
        for (int y = 5; y <= 14; ++y)
            for (int x = 1; x <= 30; ++x)
                if (x < 5 || x > 12 || y < 6 || y > 13) QCOMPARE(at(image, x, y), kYellow);
    }

    void starField() {
        const QImage& image = assets::picture(PictureId::FlagUnitedStates);
        // Indexed by the picture's own row number, so entry 0 stays zero.
        QList<int> perRow(8, 0);
        for (int y = 1; y <= 7; ++y) {
            for (int x = 1; x <= 11; ++x) {
                const QRgb pixel = at(image, x, y);
                QVERIFY(pixel == kBlue || pixel == kWhite);
                if (pixel == kWhite) {
                    // White dots may stand only where x + y is even, as on a chessboard. That
                    // alone would allow six on row 3, at odd x from 1 to 11, so the counts below
                    // are needed too.
                    QVERIFY2((x + y) % 2 == 0, qPrintable(QString("dot at %1,%2").arg(x).arg(y)));
                    ++perRow[y];
                }
            }
        }
        QCOMPARE(perRow, (QList<int>{0, 0, 5, 4, 5, 4, 5, 0}));
        QCOMPARE(at(image, 12, 1), kRed);
        QCOMPARE(at(image, 12, 2), kWhite);
        QCOMPARE(at(image, 5, 8), kWhite);
    }

    void greekCross() {
        const QImage& image = assets::picture(PictureId::FlagGreece);
        for (int y = 1; y <= 10; ++y) {
            for (int x = 1; x <= 9; ++x) {
                // The upright is one column wide and the crossbar two rows high, which centres the
                // cross in a field 9 wide and 10 high.
                const bool cross = x == 5 || y == 5 || y == 6;
                QCOMPARE(at(image, x, y), cross ? kWhite : kBlue);
            }
        }
        QCOMPARE(at(image, 10, 3), kWhite);  // the stripes resume right of the field
        QCOMPARE(at(image, 10, 1), kBlue);
    }
};

QTEST_GUILESS_MAIN(FlagsTest)
#include "tst_flags.moc"
