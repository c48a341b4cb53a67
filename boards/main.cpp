/*
 * Checks that the X display answers before Qt starts, then plays the game and returns its exit
 * status.
 */
#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "boards/program.h"
#include "forms/display.h"
#include "forms/runtime.h"

int main(int argc, char* argv[]) {
    forms::preferX11Platform();
    forms::DisplayCheck display;
    // Tests whether a name is held, not its text, so an unset DISPLAY is reported too, as "".
    if (const auto& name = display.unreachable()) {
        // One line and status 1, as X programs end without their server.
        const std::string program =
            argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "tolm-two-players";
        std::fprintf(stderr, "%s: cannot open display \"%s\"\n", program.c_str(), name->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    display.release();
    return boards::play([] { return QApplication::exec(); });
}
