// The floor of start-up: a plain Qt Widgets program with two empty windows of the game's sizes,
// places and captions. Built with WITH_SOUND_LIBRARIES it also holds an idle multimedia control,
// which links the game's sound libraries and so shows what loading them alone costs.
#include <QApplication>
#include <QWidget>

#include "bench/startup_probe.h"
#ifdef WITH_SOUND_LIBRARIES
#include "mci/multimedia_control.h"
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bench::StartupProbe probe;
#ifdef WITH_SOUND_LIBRARIES
    const mci::MultimediaControl idle;
#endif
    QWidget player1, player2;
    player1.setWindowTitle("Player 1");
    player1.setGeometry(4, 149, 504, 379);
    player2.setWindowTitle("Player 2");
    player2.setGeometry(523, 149, 504, 377);
    player2.show();
    player1.show();
    return probe.exec();
}
