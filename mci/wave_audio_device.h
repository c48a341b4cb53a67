#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mci/wave_file.h"

class QAudioSink;
class QIODevice;

namespace mci {

// One opened wave file and the audio stream that plays it. The data goes to the sound server in
// small pieces from a timer on the GUI thread, so playing never blocks the board.
//
// Destroy it only through deleteLater(): Qt's audio sink runs the event loop in its destructor,
// and a click must never be handled inside another handler.
class WaveAudioDevice final : public QObject {
  public:
    explicit WaveAudioDevice(WaveFile file);
    ~WaveAudioDevice() override;

    // Starts the file from its beginning; by the return its first samples are with the sound
    // server. Gives the reason when nothing can be heard.
    std::optional<std::string> play();
    // Blocks, without running the event loop, until the sound has played out.
    void waitUntilPlayed();
    void stop();

    // Whether data of the sound is still to be handed to the server.
    bool feeding() const { return feeder_.isActive(); }
    std::chrono::microseconds duration() const;

  private:
    void feed();
    bool writePending();

    WaveFile file_;
    QAudioSink* sink_ = nullptr;  // a child, made at the first play
    QIODevice* out_ = nullptr;    // owned by sink_
    QTimer feeder_;
    std::vector<std::int16_t> pending_;  // decoded samples not yet taken by the server
    std::size_t pendingFrom_ = 0;        // in bytes
    bool decoded_ = false;
    std::int64_t silenceLeft_ = 0;  // bytes
};

}  // namespace mci
