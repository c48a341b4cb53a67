// The floor of start-up: a plain Qt Widgets program with two empty windows of the game's sizes,
// places and captions.
#include <QApplication>
#include <QWidget>

#include "bench/startup_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bench::StartupProbe probe;
    QWidget player1, player2;
    player1.setWindowTitle("Player 1");
    player1.setGeometry(4, 149, 504, 379);
    player2.setWindowTitle("Player 2");
    player2.setGeometry(523, 149, 504, 377);
    player2.show();
    player1.show();
    return probe.exec();
}
