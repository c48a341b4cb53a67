// The program's icon: a blank slanting window in two colour images and one 2-colour image.
#include <QIcon>
#include <QtTest>

#include "assets/window_icon.h"
#include "tests/assets/palette.h"

using assets::WindowIconImage;
using namespace palette;

namespace {

// Checks the three icon images pixel by pixel, then the QIcon offered to windows against the two
// colour ones. The helpers reduce an image to a bounding box or to one entry per row, which the
// tests compare with written-out geometry. The large colour image is also the reference from which
// the expected black and white image is worked out, so a change to that drawing affects both
// tests.
const QImage& image(WindowIconImage which) { return assets::windowIconImage(which); }

QRect opaqueBounds(const QImage& image) {
    // Starts as a null rectangle, which uniting ignores, so the box grows from the first opaque
    // pixel. A wholly transparent image gives a null rectangle.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y) != kClear) box |= QRect(x, y, 1, 1);
    return box;
}

// Per row, the first pixel of the colour and how many there are.
QList<QPair<int, int>> runs(const QImage& image, QRgb colour, int y0, int y1) {
    QList<QPair<int, int>> out;
    for (int y = y0; y <= y1; ++y) {
        // A row without the colour stays at -1, 0 and still gets its entry, so entry i is always
        // row y0 + i. The count covers the whole row.
        int first = -1, n = 0;
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y) == colour) {
                if (first < 0) first = x;
                ++n;
            }
        out.append({first, n});
    }
    return out;
}

}  // namespace

class WindowIconTest : public QObject {
    Q_OBJECT

  private slots:
    void colours() {
        const QSet<QRgb> colour{kBlack, kWhite, kCyan, kSilver, kGrey, kClear};
        QCOMPARE(image(WindowIconImage::Colour32).size(), QSize(32, 32));
        QCOMPARE(image(WindowIconImage::Colour16).size(), QSize(16, 16));
        QCOMPARE(image(WindowIconImage::Mono32).size(), QSize(32, 32));
        // Qualified because inside this class the plain name finds the test slot, not the palette
        // function.
        QCOMPARE(palette::colours(image(WindowIconImage::Colour32)), colour);
        QCOMPARE(palette::colours(image(WindowIconImage::Colour16)), colour);
        QCOMPARE(palette::colours(image(WindowIconImage::Mono32)),
                 (QSet<QRgb>{kBlack, kWhite, kClear}));
    }

    void large() {
        const QImage& icon = image(WindowIconImage::Colour32);
        // The corners are inclusive. Column 28 is the tip of the wedge, six pixels from column 23;
        // the window itself ends at column 22.
        QCOMPARE(opaqueBounds(icon), QRect(QPoint(5, 6), QPoint(28, 26)));
        for (int y = 6; y <= 23; ++y) QCOMPARE(at(icon, 5, y), kBlack);
        for (int y = 10; y <= 26; ++y) QCOMPARE(at(icon, 22, y), kBlack);
        // Four steps, each a title bar: cyan between black lines, silver beneath; the bottom
        // edge steps down with them, a silver pixel at each join.
        const int steps[] = {5, 10, 14, 18};
        for (int i = 0; i < 4; ++i) {
            // Samples two columns into the step, clear of its join. For i = 2 that is column 16
            // with its top line at row 8, cyan at 9 and the bottom edge at 25.
            const int x = steps[i] + 2, top = 6 + i;
            QCOMPARE(at(icon, x, top - 1), kClear);
            QCOMPARE(at(icon, x, top), kBlack);
            QCOMPARE(at(icon, x, top + 1), kCyan);
            QCOMPARE(at(icon, x, top + 2), kBlack);
            QCOMPARE(at(icon, x, top + 3), kSilver);
            QCOMPARE(at(icon, x, top + 4), kWhite);
            QCOMPARE(at(icon, x, 23 + i), kBlack);
            QCOMPARE(at(icon, x, 22 + i), kWhite);
            // The first step has no join: its starting column is the black left edge.
            if (i > 0) QCOMPARE(at(icon, steps[i], 22 + i), kSilver);
        }
        // The grey wedge beside the lower right corner, pointing right.
        QCOMPARE(runs(icon, kGrey, 20, 26),
                 (QList<QPair<int, int>>{
                     {-1, 0}, {23, 2}, {23, 4}, {23, 6}, {23, 4}, {23, 2}, {-1, 0}}));
    }

    void small() {
        const QImage& icon = image(WindowIconImage::Colour16);
        QCOMPARE(opaqueBounds(icon), QRect(QPoint(2, 3), QPoint(14, 13)));
        QRect wedge;
        int bars = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                if (at(icon, x, y) == kGrey) wedge |= QRect(x, y, 1, 1);
                bars += at(icon, x, y) == kCyan;
            }
        QCOMPARE(wedge, QRect(QPoint(12, 10), QPoint(14, 12)));
        QCOMPARE(runs(icon, kCyan, 4, 6), (QList<QPair<int, int>>{{3, 2}, {5, 3}, {8, 3}}));
        // The three rows above hold 2 + 3 + 3 cyan pixels, so a total of 8 proves there is none
        // elsewhere.
        QCOMPARE(bars, 8);
    }

    // The 2-colour image is the large drawing in black and white, with one more pixel masked.
    void mono() {
        const QImage& colour = image(WindowIconImage::Colour32);
        const QImage& mono = image(WindowIconImage::Mono32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb from = at(colour, x, y);
                QRgb expected =
                    from == kGrey ? kBlack : (from == kCyan || from == kSilver ? kWhite : from);
                // This point is on the bottom edge where the second step begins. The check that it
                // is black in colour keeps the exception tied to the drawing.
                if (x == 10 && y == 24) {
                    QCOMPARE(from, kBlack);
                    expected = kClear;
                }
                QCOMPARE(at(mono, x, y), expected);
            }
        }
    }

    void iconForWindows() {
        QGuiApplication* app = qGuiApp;
        QVERIFY(app);
        const QIcon icon = assets::windowIcon();
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
        // QImage equality also takes the pixel format into account, and a pixmap may hand back
        // another one, so it is converted first.
        QCOMPARE(icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32),
                 image(WindowIconImage::Colour16));
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
                 image(WindowIconImage::Colour32));
    }
};

// QPixmap needs a GUI application, so the variant without one would not do here.
QTEST_MAIN(WindowIconTest)
#include "tst_window_icon.moc"
