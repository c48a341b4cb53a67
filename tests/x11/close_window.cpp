// Asks an X11 window to close, as a window manager's close button does (WM_DELETE_WINDOW).
// Usage: close_window WINDOW_ID
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Interns a name in one round trip; the 0 for only_if_exists lets the server create an atom that
// does not exist yet. A failed request yields XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    // Base 0 takes hex or decimal, so 0x1e00007 and 31457287 name the same window.
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    // xcb_connect reports failure through the connection object, not by returning null, and that
    // object still has to be disconnected.
    if (xcb_connection_has_error(connection.get())) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    // Makes the payload five 32-bit words; the protocol atom goes first, then the timestamp.
    message.format = 32;
    message.window = window;
    message.type = atom(connection.get(), "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection.get(), "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask, the server delivers the event to the client that created the
    // window.
    const auto cookie = xcb_send_event_checked(connection.get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                                               reinterpret_cast<const char*>(&message));
    // Waits until the server has handled the request, so the message is out before the connection
    // closes; null means no error.
    if (const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
            xcb_request_check(connection.get(), cookie), &std::free);
        error) {
        std::fprintf(stderr, "sending the message failed: X error %d\n", error->error_code);
        return 1;
    }
    return 0;
}
