// The cannon cursor: opaque inside its black outline, transparent all around it.
#include <QtTest>
#include <vector>

#include "assets/pictures.h"
#include "tests/assets/palette.h"

using assets::PictureId;
using namespace palette;

namespace {

const QImage& cannon() { return assets::picture(PictureId::Cannon); }

// The fuse and its sparks stand free of the outline, above the breech.
bool inFuse(int x, int y) { return x >= 21 && x <= 27 && y >= 2 && y <= 12; }

}  // namespace

class CannonTest : public QObject {
    Q_OBJECT

  private slots:
    // Every transparent pixel is reached from the picture's edge through transparent pixels:
    // there is no hole inside the outline for the flag beneath to show through.
    void noHoleInside() {
        const QImage& image = cannon();
        std::vector<bool> reached(32 * 32, false);
        std::vector<QPoint> todo;
        for (int i = 0; i < 32; ++i)
            for (const QPoint edge : {QPoint(i, 0), QPoint(i, 31), QPoint(0, i), QPoint(31, i)})
                todo.push_back(edge);
        while (!todo.empty()) {
            const QPoint p = todo.back();
            todo.pop_back();
            if (p.x() < 0 || p.y() < 0 || p.x() > 31 || p.y() > 31) continue;
            if (reached[p.y() * 32 + p.x()] || at(image, p.x(), p.y()) != kClear) continue;
            reached[p.y() * 32 + p.x()] = true;
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                todo.push_back(p + step);
        }
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (at(image, x, y) == kClear)
                    QVERIFY2(reached[y * 32 + x],
                             qPrintable(QString("hole at %1,%2").arg(x).arg(y)));
    }

    // Where the cannon meets the transparent surround, it does so with its black outline.
    void outlinedInBlack() {
        const QImage& image = cannon();
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb pixel = at(image, x, y);
                if (pixel == kClear || pixel == kBlack || inFuse(x, y)) continue;
                for (const QPoint n :
                     {QPoint(x + 1, y), QPoint(x - 1, y), QPoint(x, y + 1), QPoint(x, y - 1)}) {
                    const bool outside =
                        !image.rect().contains(n) || at(image, n.x(), n.y()) == kClear;
                    QVERIFY2(!outside, qPrintable(QString("open edge at %1,%2").arg(x).arg(y)));
                }
            }
        }
    }

    void parts() {
        const QImage& image = cannon();
        // The muzzle at the left edge, a navy ring in black, 8 rows high.
        for (int y = 8; y <= 15; ++y) QCOMPARE(at(image, 0, y), kBlack);
        QCOMPARE(at(image, 0, 7), kClear);
        QCOMPARE(at(image, 0, 16), kClear);
        QCOMPARE(at(image, 1, 11), kNavy);
        // The breech knob, the wheels and the trail's end on the ground.
        for (const QPoint p : {QPoint(25, 15), QPoint(8, 24), QPoint(18, 27), QPoint(29, 28)})
            QVERIFY(at(image, p.x(), p.y()) != kClear);
        // The fuse's sparks: yellow and red, with one maroon.
        int maroon = 0;
        QSet<QRgb> sparks;
        for (int y = 2; y <= 8; ++y)
            for (int x = 21; x <= 27; ++x) {
                sparks.insert(at(image, x, y));
                maroon += at(image, x, y) == kMaroon;
            }
        QCOMPARE(maroon, 1);
        QCOMPARE(count(image, kMaroon), 1);
        QVERIFY(sparks.contains(kYellow) && sparks.contains(kRed) && sparks.contains(kNavy));
        QCOMPARE(at(image, 25, 11), kNavy);
        QCOMPARE(at(image, 26, 8), kNavy);
        for (int x = 0; x < 32; ++x) QCOMPARE(at(image, x, 0), kClear);
    }
};

QTEST_GUILESS_MAIN(CannonTest)
#include "tst_cannon.moc"
