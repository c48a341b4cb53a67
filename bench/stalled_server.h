#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QTemporaryDir>

namespace bench {

// The benchmarks' own sound server's PID (from tests/sound/sound_server.sh), or 0.
pid_t soundServerPid();

// A sound server that takes connections and never says a word: a socket that listens and is
// never read. PULSE_SERVER names it while this lives.
class MuteServer {
  public:
    MuteServer();
    ~MuteServer();
    MuteServer(const MuteServer&) = delete;
    MuteServer& operator=(const MuteServer&) = delete;

  private:
    QTemporaryDir dir_;
    int socket_ = -1;
    QByteArray previous_;
};

}  // namespace bench
