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
    int status = 0;
    {
        forms::Runtime runtime(kProgramTitle);
        runtime.setOutsideControlFactory(
            [](std::string_view) { return std::make_unique<mci::DeferredControl>(); });
        runtime.startUp(form1Class());
        status = runtime.ended() ? runtime.exitStatus() : exec();
    }
    // The closed controls hand their audio streams over for deletion later; delete them now,
    // while the sound library is still whole, rather than leave it open streams at exit.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

}  // namespace boards
