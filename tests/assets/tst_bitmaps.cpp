// The two bitmaps: the gun sight of the fire buttons and the red-cross shot marker.
#include <QtTest>
#include <cmath>

#include "assets/pictures.h"
#include "tests/assets/palette.h"

using assets::PictureId;
using namespace palette;

namespace {

bool blackAt(int x, int y) { return at(assets::picture(PictureId::GunSight), x, y) == kBlack; }

QList<int> blackColumns(int y) {
    QList<int> xs;
    for (int x = 0; x < 97; ++x)
        if (blackAt(x, y)) xs.append(x);
    return xs;
}

QList<int> range(int from, int to) {
    QList<int> out;
    for (int i = from; i <= to; ++i) out.append(i);
    return out;
}

QRgb markerAt(double x, double y) {
    return at(assets::picture(PictureId::MarkerX), int(std::lround(x)), int(std::lround(y)));
}

}  // namespace

class BitmapsTest : public QObject {
    Q_OBJECT

  private slots:
    void gunSightRing() {
        QRect black;
        for (int y = 0; y < 72; ++y)
            for (int x = 0; x < 97; ++x)
                if (blackAt(x, y)) black |= QRect(x, y, 1, 1);
        QCOMPARE(black, QRect(QPoint(12, 3), QPoint(90, 68)));
        // The ring is closed: every column crosses it above and below the hair, every row on
        // the left and on the right.
        for (int x = 12; x <= 90; ++x) {
            bool above = false, below = false;
            for (int y = 3; y <= 68; ++y) (y < 35 ? above : below) |= blackAt(x, y) && y != 35;
            QVERIFY2(above && below, qPrintable(QString("column %1").arg(x)));
        }
        for (int y = 3; y <= 68; ++y) {
            const QList<int> xs = blackColumns(y);
            QVERIFY(xs.first() < 51 && xs.last() > 51);
        }
        // The sight is the same on both sides of its vertical hair.
        for (int y = 0; y < 72; ++y)
            for (int x = 12; x <= 51; ++x) QCOMPARE(blackAt(x, y), blackAt(102 - x, y));
    }

    void gunSightCentre() {
        // The hair row: the hairs to their ticks, a gap of 3, the square, a gap of 3.
        QCOMPARE(blackColumns(35), range(12, 45) + range(49, 53) + range(57, 90));
        QList<int> column;
        for (int y = 0; y < 72; ++y)
            if (blackAt(51, y)) column.append(y);
        QCOMPARE(column, range(3, 29) + range(33, 37) + range(41, 68));
        // Ticks of three pixels across each inner hair end.
        for (const int x : {50, 52}) {
            QVERIFY(blackAt(x, 29) && blackAt(x, 41));
            QVERIFY(!blackAt(x, 28) && !blackAt(x, 42));
        }
        for (const int y : {34, 36}) QVERIFY(blackAt(45, y) && blackAt(57, y));
        QVERIFY(!blackAt(49, 29) && !blackAt(45, 33) && !blackAt(57, 37));
        // The square stands alone, 5 by 5.
        for (int y = 32; y <= 38; ++y)
            for (int x = 48; x <= 54; ++x) {
                const bool square = x >= 49 && x <= 53 && y >= 33 && y <= 37;
                QCOMPARE(blackAt(x, y), square);
            }
    }

    void markerCross() {
        const QImage& image = assets::picture(PictureId::MarkerX);
        QVERIFY(image.isGrayscale() == false && !image.hasAlphaChannel());
        struct Stroke {
            QPointF from, to;
        };
        const QPointF crossing(73, 66);
        const Stroke halves[] = {{{30, 20}, crossing},
                                 {{108, 110}, crossing},
                                 {{108, 26}, crossing},
                                 {{31, 113}, crossing}};
        QCOMPARE(markerAt(73, 66), kRed);
        for (const auto& [end, to] : halves) {
            const QPointF along = (to - end) / std::hypot(to.x() - end.x(), to.y() - end.y());
            const QPointF across(-along.y(), along.x());
            // Square-cut ends: red at the end itself, blue a few pixels beyond it.
            QCOMPARE(markerAt(end.x(), end.y()), kRed);
            const QPointF beyond = end - along * 4;
            QCOMPARE(markerAt(beyond.x(), beyond.y()), kBlue);
            // About 10 pixels thick, measured across the middle of the half stroke.
            const QPointF middle = (end + to) / 2;
            int thickness = 0;
            for (int d = -12; d <= 12; ++d) {
                const QPointF p = middle + across * d;
                thickness += markerAt(p.x(), p.y()) == kRed;
            }
            QVERIFY2(thickness >= 8 && thickness <= 12, qPrintable(QString::number(thickness)));
        }
        // The field around the X is plain blue.
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 147; ++x)
                if (x < 20 || x > 120 || y < 10 || y > 125) QCOMPARE(at(image, x, y), kBlue);
    }
};

QTEST_GUILESS_MAIN(BitmapsTest)
#include "tst_bitmaps.moc"
