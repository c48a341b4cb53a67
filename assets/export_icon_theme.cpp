// Writes the program icon's colour images as the PNG files of the desktop's icon theme.
// Usage: export_icon_theme <output directory>; it writes 16x16.png and 32x32.png there.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "assets/window_icon.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    using assets::WindowIconImage;
    for (const WindowIconImage which : {WindowIconImage::Colour16, WindowIconImage::Colour32}) {
        const QImage& image = assets::windowIconImage(which);
        const QString name = QStringLiteral("%1x%1.png").arg(image.width());
        if (!image.save(out.filePath(name), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
            return 1;
        }
    }
    return 0;
}
