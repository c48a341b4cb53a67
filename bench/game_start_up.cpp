// The game's own start-up, made as its main makes it, ended once both boards have painted.
#include <QApplication>

#include "assets/window_icon.h"
#include "bench/startup_probe.h"
#include "boards/program.h"
#include "boards/windows.h"
#include "forms/runtime.h"
#include "mci/multimedia_control.h"

int main(int argc, char* argv[]) {
    forms::preferX11Platform();
    QApplication app(argc, argv);
    bench::StartupProbe probe;
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setOrganizationName(QStringLiteral("Lusmar"));
    QGuiApplication::setDesktopFileName(QStringLiteral("net.lusmar.TolmTwoPlayers"));
    QApplication::setWindowIcon(assets::windowIcon());
    forms::Runtime runtime(boards::kProgramTitle);
    runtime.setOutsideControlFactory(
        [](std::string_view) { return std::make_unique<mci::MultimediaControl>(); });
    runtime.startUp(boards::form1Class());
    if (runtime.ended()) return runtime.exitStatus();
    return probe.exec();
}
