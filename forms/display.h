#pragma once

#include <memory>
#include <optional>
#include <string>

struct xcb_connection_t;

namespace forms {

// Qt meets an X server that does not answer with an abort, a core dump and a hint to reinstall
// the program. Where the program is to run on X11, this asks the server first. Make it after
// preferX11Platform, before the QApplication, and release it once that is made: an X server
// that loses its last client resets itself, which a connection closed just before Qt's own would
// make Qt wait for.
class DisplayCheck {
  public:
    DisplayCheck();

    // The display's name, as DISPLAY gives it, when no X server answers there; nothing when one
    // does or when another platform comes first (one chosen through QT_QPA_PLATFORM, or Wayland
    // on a Wayland session).
    const std::optional<std::string>& unreachable() const { return unreachable_; }
    void release() { connection_.reset(); }

  private:
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
    std::optional<std::string> unreachable_;
};

}  // namespace forms
