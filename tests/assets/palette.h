#pragma once

#include <QImage>
#include <QRgb>
#include <QSet>

// The named colours the pictures may use, and what a picture holds of them.
namespace palette {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kMaroon = qRgb(128, 0, 0);
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kTeal = qRgb(0, 128, 128);
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kCyan = qRgb(0, 255, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);
// A transparent pixel, whatever colour bits it carries.
constexpr QRgb kClear = qRgba(0, 0, 0, 0);

inline QRgb at(const QImage& image, int x, int y) {
    const QRgb pixel = image.pixel(x, y);
    return qAlpha(pixel) == 0 ? kClear : pixel;
}

// Every distinct pixel value, transparent pixels counted as one.
inline QSet<QRgb> colours(const QImage& image) {
    QSet<QRgb> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) found.insert(at(image, x, y));
    return found;
}

inline int count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += at(image, x, y) == colour;
    return n;
}

}  // namespace palette
