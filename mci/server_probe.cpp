#include "mci/server_probe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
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

// Whether a process is ending: a zombie, or a SIGKILL waits for it. Its sockets still take
// connections for a moment, until the last of its threads is gone.
bool ending(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    constexpr unsigned long Kill = 1ul << (SIGKILL - 1);
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("State:") && line.find_first_of("ZX") != std::string::npos)
            return true;
        if ((line.starts_with("SigPnd:") || line.starts_with("ShdPnd:")) &&
            (std::stoul(line.substr(7), nullptr, 16) & Kill) != 0)
            return true;
    }
    return false;
}

}  // namespace

bool soundServerGone() {
    const auto path = serverSocket();
    sockaddr_un address{};
    if (!path || path->size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path->c_str(), path->size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool gone = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        gone = errno == ECONNREFUSED;
    } else {
        ucred peer{};
        socklen_t size = sizeof peer;
        gone = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && ending(peer.pid);
    }
    ::close(fd);
    return gone;
}

}  // namespace mci
