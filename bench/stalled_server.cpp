#include "bench/stalled_server.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace bench {

pid_t soundServerPid() {
    std::ifstream file(qEnvironmentVariable("SOUND_TEST_SERVER_PIDFILE").toStdString());
    long pid = 0;
    file >> pid;
    return static_cast<pid_t>(pid);
}

MuteServer::MuteServer() : previous_(qgetenv("PULSE_SERVER")) {
    const QByteArray path = dir_.filePath("native").toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ >= 0 &&
        ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        ::listen(socket_, 16);
    qputenv("PULSE_SERVER", "unix:" + path);
}

MuteServer::~MuteServer() {
    if (socket_ >= 0) ::close(socket_);
    qputenv("PULSE_SERVER", previous_);
}

}  // namespace bench
