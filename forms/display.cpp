#include "forms/display.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace forms {
namespace {

// Qt tries the platforms of a list such as "wayland;xcb" in turn, each with its own options
// after a colon.
bool runsOnX11() {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty()) return chosen.split(';').first().split(':').first() == "xcb";
    // Unchosen, Qt tries Wayland first on a Wayland session, and X11 only where that fails.
    return !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
           qgetenv("XDG_SESSION_TYPE") != "wayland";
}

}  // namespace

DisplayCheck::DisplayCheck() : connection_(nullptr, &xcb_disconnect) {
    if (!runsOnX11()) return;
    connection_.reset(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection_.get())) {
        unreachable_ = qgetenv("DISPLAY").toStdString();
        connection_.reset();
    }
}

}  // namespace forms
