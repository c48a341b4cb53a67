#include "mci/server_probe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace mci {
namespace {

// The local socket the PulseAudio client library would try first, if it is one.
std::optional<std::string> serverSocket() {
    if (const char* server = std::getenv("PULSE_SERVER"); server != nullptr && *server != '\0') {
        std::string first(server);
        first = first.substr(0, first.find(' '));
        if (first.starts_with("unix:")) return first.substr(5);
        if (first.starts_with("/")) return first;
        return std::nullopt;
    }
    if (const char* runtime = std::getenv("PULSE_RUNTIME_PATH"))
        return std::string(runtime) + "/native";
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        return std::string(runtime) + "/pulse/native";
    return std::nullopt;
}

}  // namespace

bool soundServerRefuses() {
    const auto path = serverSocket();
    sockaddr_un address{};
    if (!path || path->size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path->c_str(), path->size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool refused =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        errno == ECONNREFUSED;
    ::close(fd);
    return refused;
}

}  // namespace mci
