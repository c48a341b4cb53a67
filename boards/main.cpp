/*
 * States the platform preference before the QApplication is constructed, then runs the game.
 */
#include <QApplication>

#include "boards/program.h"
#include "forms/runtime.h"

int main(int argc, char* argv[]) {
    forms::preferX11Platform();
    QApplication app(argc, argv);
    return boards::play([] { return QApplication::exec(); });
}
