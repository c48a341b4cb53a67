#include "boards/program.h"

#include <QApplication>

#include "assets/window_icon.h"
#include "boards/windows.h"
#include "forms/runtime.h"
#include "mci/deferred_control.h"

namespace boards {

int play(const std::function<int()>& exec) {
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setOrganizationName(QStringLiteral("Lusmar"));
    // Ties the windows to the installed menu entry, whose icon the desktop then shows for them.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.lusmar.TolmTwoPlayers"));
    QApplication::setWindowIcon(assets::windowIcon());
    forms::Runtime runtime(kProgramTitle);
    runtime.setOutsideControlFactory(
        [](std::string_view) { return std::make_unique<mci::DeferredControl>(); });
    runtime.startUp(form1Class());
    if (runtime.ended()) return runtime.exitStatus();
    return exec();
}

}  // namespace boards
