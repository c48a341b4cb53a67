// The game's own start-up, made as its main makes it, ended once both boards have painted.
#include <QApplication>

#include "bench/startup_probe.h"
#include "boards/program.h"
#include "forms/display.h"
#include "forms/runtime.h"

int main(int argc, char* argv[]) {
    forms::preferX11Platform();
    forms::DisplayCheck display;
    if (display.unreachable()) return 1;
    QApplication app(argc, argv);
    display.release();
    bench::StartupProbe probe;
    return boards::play([&probe] { return probe.exec(); });
}
