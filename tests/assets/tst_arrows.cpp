// The arrow tiles: Form1's grey block arrows and Form2's navy barbed ones.
#include <QtTest>
#include <functional>
#include <set>
#include <utility>

#include "assets/pictures.h"
#include "tests/assets/palette.h"

using assets::PictureId;
using namespace palette;

// Lets a PictureId travel inside a QVariant, which the test data columns and QFETCH need. It has
// to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(assets::PictureId)

namespace {

using Pixels = std::set<std::pair<int, int>>;
using Turn = std::function<std::pair<int, int>(int, int)>;

// QRect's right() and bottom() are inclusive, so the default rectangle covers 0 to 31 both ways, a
// whole 32 by 32 picture.
Pixels pixelsOf(const QImage& image, QRgb colour, QRect within = QRect(0, 0, 32, 32)) {
    Pixels found;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (at(image, x, y) == colour) found.insert({x, y});
    return found;
}

// The result is a set, so it keeps the size of the input only while the turn sends no two pixels
// to the same place.
Pixels turned(const Pixels& pixels, const Turn& turn) {
    Pixels out;
    for (const auto& [x, y] : pixels) out.insert(turn(x, y));
    return out;
}

// Uniting with a null rectangle gives the other one, so the first pixel sets the box and later
// ones stretch it. No pixels give a null box.
QRect bounds(const Pixels& pixels) {
    QRect box;
    for (const auto& [x, y] : pixels) box |= QRect(x, y, 1, 1);
    return box;
}

// Counts the pixel itself and its diagonal neighbours as near, so a caller that wants only the
// surroundings must first skip the pixels of the set.
bool near(const Pixels& pixels, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (pixels.count({x + dx, y + dy})) return true;
    return false;
}

// Columns and rows 2 to 29: what is left inside the black border on 0 and 31 and the bevel on 1
// and 30.
const QRect kBlockFace(2, 2, 28, 28);

}  // namespace

// Qt Test runs blockTile and barbed once for each row of the _data slot of the same name. The
// tests share no state, so they can run in any order or alone.
class ArrowsTest : public QObject {
    Q_OBJECT

  private slots:
    void blockTile_data() {
        QTest::addColumn<PictureId>("id");
        QTest::newRow("right") << PictureId::ArrowBlockRight;
        QTest::newRow("down") << PictureId::ArrowBlockDown;
        QTest::newRow("up") << PictureId::ArrowBlockUp;
        QTest::newRow("left") << PictureId::ArrowBlockLeft;
    }
    void blockTile() {
        QFETCH(PictureId, id);
        const QImage& image = assets::picture(id);
        for (int i = 0; i < 32; ++i) {
            QCOMPARE(at(image, i, 0), kBlack);
            QCOMPARE(at(image, i, 31), kBlack);
            QCOMPARE(at(image, 0, i), kBlack);
            QCOMPARE(at(image, 31, i), kBlack);
        }
        // Stops short of 1 and 30, the bevel's corners, where a white and a grey line may meet and
        // either colour would do.
        for (int i = 2; i <= 29; ++i) {
            QCOMPARE(at(image, i, 1), kWhite);
            QCOMPARE(at(image, 1, i), kWhite);
            QCOMPARE(at(image, i, 30), kGrey);
            QCOMPARE(at(image, 30, i), kGrey);
        }
        // Lit from the top left whichever way the arrow points: a lit line lies just below or
        // right of the outline, a shaded one just above or left of it.
        const Pixels outline = pixelsOf(image, kBlack, kBlockFace);
        // Limited to the face, since the white and grey of the tile's own bevel have no arrow
        // outline beside them and would fail the loops below.
        const Pixels lit = pixelsOf(image, kWhite, kBlockFace);
        const Pixels shaded = pixelsOf(image, kGrey, kBlockFace);
        // Without a least number the loops below would pass on a picture with no edge lines at
        // all.
        QVERIFY2(lit.size() > 20 && shaded.size() > 20,
                 qPrintable(QString("%1 lit, %2 shaded").arg(lit.size()).arg(shaded.size())));
        // A white pixel at 10,11 needs black at 10,10 or at 9,11.
        for (const auto& [x, y] : lit)
            QVERIFY(outline.count({x, y - 1}) || outline.count({x - 1, y}));
        for (const auto& [x, y] : shaded)
            QVERIFY(outline.count({x, y + 1}) || outline.count({x + 1, y}));
    }

    void blockShape() {
        const Pixels right =
            pixelsOf(assets::picture(PictureId::ArrowBlockRight), kBlack, kBlockFace);
        // Shaft 13 rows high from x 3, head based at x 15 over y 2 to 29, point at x 29.
        for (const auto& corner : Pixels{{3, 10},
                                         {3, 22},
                                         {15, 10},
                                         {15, 22},
                                         {15, 2},
                                         {15, 29},
                                         {29, 15},
                                         {29, 16},
                                         {3, 16},
                                         {22, 9}})
            QVERIFY2(right.count(corner),
                     qPrintable(QString("%1,%2").arg(corner.first).arg(corner.second)));
        // The corners above only prove that black is there; the bounds prove that none lies
        // outside the arrow's extent.
        QCOMPARE(bounds(right), QRect(QPoint(3, 2), QPoint(29, 29)));
        // A point inside the shaft, clear of its edges: the arrow is an outline with the face
        // colour within, not a filled shape.
        QCOMPARE(at(assets::picture(PictureId::ArrowBlockRight), 9, 16), kSilver);

        // The other three are the same outline turned.
        const std::pair<PictureId, Turn> turns[] = {
            {PictureId::ArrowBlockDown,
             [](int x, int y) {
                 // Swapping the axes sends the point at 29,15 to 15,29, the bottom.
                 return std::pair{y, x};
             }},
            {PictureId::ArrowBlockUp,
             [](int x, int y) {
                 // The point at 29,15 goes to 15,2, the top. Taking from 31 maps 2 to 29 onto
                 // itself, so the result stays within the block face.
                 return std::pair{y, 31 - x};
             }},
            {PictureId::ArrowBlockLeft,
             [](int x, int y) {
                 return std::pair{31 - x, y};
             }},
        };
        for (const auto& [id, turn] : turns)
            QVERIFY(pixelsOf(assets::picture(id), kBlack, kBlockFace) == turned(right, turn));
    }

    void barbed_data() {
        QTest::addColumn<PictureId>("id");
        QTest::addColumn<QRect>("tile");  // the 32 by 31 tile; the rest of the picture is spare
        QTest::addColumn<QList<QPoint>>("cut");   // the shaft's end, open to the button face
        QTest::addColumn<QRect>("arrow");         // the navy arrow's extent
        QTest::addColumn<QList<QPoint>>("tips");  // point, then the two barb tips
        QTest::addColumn<bool>("across");         // pointing right or left

        // Lists n points from the first one on: from 0,13 by steps of 0,1 with n 5 gives 0,13 to
        // 0,17.
        auto line = [](QPoint from, QPoint step, int n) {
            QList<QPoint> points;
            for (int i = 0; i < n; ++i) points.append(from + step * i);
            return points;
        };
        // The cut takes five pixels of the outline column and three of the next, centred on row
        // 15, the row of the point. Row 31 is the spare one.
        QTest::newRow("right") << PictureId::ArrowBarbedRight << QRect(0, 0, 32, 31)
                               << line({0, 13}, {0, 1}, 5) + line({1, 14}, {0, 1}, 3)
                               << QRect(QPoint(1, 6), QPoint(27, 24))
                               << QList<QPoint>{{27, 15}, {8, 6}, {8, 24}} << true;
        // Here column 0 is spare and the tile starts at x 1, so the arrow's axis is column 16, not
        // 15.
        QTest::newRow("down") << PictureId::ArrowBarbedDown << QRect(1, 0, 31, 32)
                              << line({14, 0}, {1, 0}, 5) + line({15, 1}, {1, 0}, 3)
                              << QRect(QPoint(7, 1), QPoint(25, 27))
                              << QList<QPoint>{{16, 27}, {7, 8}, {25, 8}} << false;
        QTest::newRow("up") << PictureId::ArrowBarbedUp << QRect(1, 0, 31, 32)
                            << line({14, 31}, {1, 0}, 5) + line({15, 30}, {1, 0}, 3)
                            << QRect(QPoint(7, 4), QPoint(25, 30))
                            << QList<QPoint>{{16, 4}, {7, 23}, {25, 23}} << false;
        QTest::newRow("left") << PictureId::ArrowBarbedLeft << QRect(0, 0, 32, 31)
                              << line({31, 13}, {0, 1}, 5) + line({30, 14}, {0, 1}, 3)
                              << QRect(QPoint(4, 6), QPoint(30, 24))
                              << QList<QPoint>{{4, 15}, {23, 6}, {23, 24}} << true;
    }
    void barbed() {
        QFETCH(PictureId, id);
        QFETCH(QRect, tile);
        QFETCH(QList<QPoint>, cut);
        QFETCH(QRect, arrow);
        QFETCH(QList<QPoint>, tips);
        QFETCH(bool, across);
        const QImage& image = assets::picture(id);

        // Transparent: the spare row or column, the tile's corners and the cut-open shaft end.
        Pixels expected;
        // For a tile of 32 by 31 at 0,0 this adds row 31, for one of 31 by 32 at 1,0 column 0.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (!tile.contains(x, y)) expected.insert({x, y});
        for (const QPoint corner :
             {tile.topLeft(), tile.topRight(), tile.bottomLeft(), tile.bottomRight()})
            expected.insert({corner.x(), corner.y()});
        for (const QPoint p : cut) expected.insert({p.x(), p.y()});
        // Comparing whole sets catches a hole elsewhere in the tile as well as an opaque pixel
        // where one is expected.
        QVERIFY(pixelsOf(image, kClear) == expected);

        // The outline, then a bevel of two pixels: white at the top and left, grey at the bottom
        // and right, away from the arrow's shaft.
        const int midX = tile.center().x() - 6, midY = tile.center().y() - 6;
        // Six off the centre keeps the samples away from the cut. In the "right" tile the centre
        // is 15,15, so column and row 9 are read, while the cut spans rows 13 to 17.
        QCOMPARE(at(image, midX, tile.top()), kBlack);
        QCOMPARE(at(image, tile.left(), midY), kBlack);
        QCOMPARE(at(image, tile.right(), midY), kBlack);
        QCOMPARE(at(image, midX, tile.bottom()), kBlack);
        for (const int d : {1, 2}) {
            QCOMPARE(at(image, midX, tile.top() + d), kWhite);
            QCOMPARE(at(image, tile.left() + d, midY), kWhite);
            QCOMPARE(at(image, midX, tile.bottom() - d), kGrey);
            QCOMPARE(at(image, tile.right() - d, midY), kGrey);
        }

        const Pixels navy = pixelsOf(image, kNavy);
        QCOMPARE(bounds(navy), arrow);
        for (const QPoint tip : tips) QVERIFY(navy.count({tip.x(), tip.y()}));

        // Sunk into the tile: shade on the arrow's upper (or left) side, light on the other.
        const QPoint point = tips.first();
        int shaded = 0, lit = 0;
        // Starts three in, past the outline and the two bevel pixels, whose white and grey would
        // otherwise be taken for the arrow's edge lines.
        for (int y = tile.top() + 3; y <= tile.bottom() - 3; ++y) {
            for (int x = tile.left() + 3; x <= tile.right() - 3; ++x) {
                const QRgb pixel = at(image, x, y);
                if (pixel == kNavy || !near(navy, x, y)) continue;
                // Negative above the axis of an arrow lying across, or left of an upright one.
                // With the point at 27,15 a pixel in row 10 gives -5 and may be grey but not
                // white; on the axis itself, 0, both are allowed.
                const int side = across ? y - point.y() : x - point.x();
                QVERIFY2(pixel != kSilver,
                         qPrintable(QString("no edge line at %1,%2").arg(x).arg(y)));
                if (pixel == kGrey) {
                    QVERIFY(side <= 0);
                    ++shaded;
                } else if (pixel == kWhite) {
                    QVERIFY(side >= 0);
                    ++lit;
                }
            }
        }
        // Guards against an arrow with edge lines of one kind only, which the checks in the loop
        // would let through.
        QVERIFY(shaded > 20 && lit > 20);
    }
};

// No GUI application is needed, because the tests only read QImage pixels; a QPixmap would need
// one.
QTEST_GUILESS_MAIN(ArrowsTest)
#include "tst_arrows.moc"
