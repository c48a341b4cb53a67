#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "forms/late_bound.h"
#include "mci/audio_worker.h"

namespace mci {

// The game's multimedia control: it plays wave files on the "WaveAudio" device, driven only by
// property sets. A file that cannot be played puts the control in an error state (and warns once
// on standard error); a command, device type or property it does not know throws ControlError.
// Its commands are carried out by a worker thread of its own and return within CommandBound,
// whatever the sound server or the file does: one that takes longer leaves the control in the
// NoAnswer state, its sound dropped.
class MultimediaControl final : public forms::OutsideControl {
  public:
    // Dispatch ids of the properties.
    static constexpr int DeviceType = 21;
    static constexpr int FileName = 22;
    static constexpr int Command = 23;
    static constexpr int Notify = 24;
    static constexpr int Wait = 25;
    static constexpr int Shareable = 26;

    static constexpr std::chrono::milliseconds CommandBound{20};

    enum class Error {
        None,
        CannotOpen,  // the file is missing, unreadable, not a regular file or not a wave file
        NotOpen,     // a play with no device open
        NoOutput,    // no sound server to play to
        NoAnswer,    // the sound server, or the file, did not answer within CommandBound
    };

    MultimediaControl();
    ~MultimediaControl() override;
    MultimediaControl(const MultimediaControl&) = delete;
    MultimediaControl& operator=(const MultimediaControl&) = delete;

    void setProperty(int dispatchId, const forms::LateBoundValue& value) override;

    // The outcome of the last command, as the control keeps it for whoever asks.
    Error error() const { return error_; }
    const std::string& errorMessage() const { return errorMessage_; }
    bool isOpen() const { return worker_.isOpen(); }
    // Whether the open device is still handing sound to the server.
    bool isFeeding() const { return worker_.isFeeding(); }

    bool notify() const { return notify_; }
    bool wait() const { return wait_; }
    bool shareable() const { return shareable_; }

  private:
    void run(std::string_view command, bool waitForIt);
    void open(AudioWorker::Clock::time_point deadline);
    void play(AudioWorker::Clock::time_point deadline, bool waitForIt);
    // Takes in what became of a command: the error state, and its warning.
    void take(const Outcome& outcome, std::string_view command);
    // Puts the control in an error state, warning once of each problem (by default, its message).
    void fail(Error error, std::string message, std::string_view problem = {});

    std::string deviceType_;
    std::string fileName_;
    bool notify_ = false;
    bool wait_ = false;
    bool shareable_ = false;
    std::chrono::microseconds duration_{};  // of the file open
    Error error_ = Error::None;
    std::string errorMessage_;
    AudioWorker worker_;  // last: it ends first
};

}  // namespace mci
