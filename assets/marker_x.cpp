#include <array>
#include <cmath>

#include "assets/bitmaps.h"

namespace assets {
namespace {

constexpr int kWidth = 147;
constexpr int kHeight = 140;

struct Point {
    double x, y;
};

// Each stroke is drawn freehand through the crossing, so it bends a little there.
constexpr Point kCrossing{73, 66};
constexpr std::array<std::array<Point, 2>, 2> kStrokes{{
    {{{30, 20}, {108, 110}}},
    {{{108, 26}, {31, 113}}},
}};
constexpr double kHalfThickness = 5.0;

// A hand's wobble: the two edges of a stroke drift in and out by up to about a pixel, each on its
// own rhythm, so the stroke keeps about its thickness while its edges are uneven.
double wobble(double along, double phase) {
    return 0.7 * std::sin(along * 0.21 + phase) + 0.35 * std::sin(along * 0.67 + 2.0 * phase);
}

// Whether the pixel centre lies on the half-stroke from an end point to the crossing. The end is
// cut square; at the crossing the half runs on a little so that the two halves join.
bool onHalfStroke(Point p, Point end, double phase) {
    const double vx = kCrossing.x - end.x;
    const double vy = kCrossing.y - end.y;
    const double length = std::hypot(vx, vy);
    const double along = ((p.x - end.x) * vx + (p.y - end.y) * vy) / length;
    const double across = ((p.x - end.x) * -vy + (p.y - end.y) * vx) / length;
    if (along < 0.0 || along > length + kHalfThickness) return false;
    const double left = kHalfThickness + wobble(along, phase);
    const double right = kHalfThickness + wobble(along, phase + 1.9);
    return across >= -right && across <= left;
}

bool onCross(Point p) {
    double phase = 0.0;
    for (const auto& stroke : kStrokes) {
        for (const Point& end : stroke) {
            if (onHalfStroke(p, end, phase)) return true;
            phase += 1.3;
        }
    }
    return false;
}

}  // namespace

QImage drawMarkerX() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, onCross({double(x), double(y)}) ? red : blue);
    return image;
}

}  // namespace assets
