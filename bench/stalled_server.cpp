/*
 * Supplies benchmarks with a server process to signal, or a mute one substituted through the
 * process-wide environment.
 */
#include "bench/stalled_server.h"

#include <unistd.h>

#include <fstream>

#include "tests/sound/listening_socket.h"

namespace bench {

pid_t soundServerPid() {
    std::ifstream file(qEnvironmentVariable("SOUND_TEST_SERVER_PIDFILE").toStdString());
    // Stays 0 if the file cannot be opened, as the read then leaves it untouched.
    long pid = 0;
    file >> pid;
    return static_cast<pid_t>(pid);
}

MuteServer::MuteServer() : previous_(qgetenv("PULSE_SERVER")) {
    const QByteArray path = dir_.filePath("native").toLocal8Bit();
    socket_ = soundtest::listeningSocket(path.toStdString());
    // Connections made earlier are unaffected, so construct this before the game.
    qputenv("PULSE_SERVER", "unix:" + path);
}

MuteServer::~MuteServer() {
    if (socket_ >= 0) ::close(socket_);
    qputenv("PULSE_SERVER", previous_);
}

}  // namespace bench
