#include "mci/wave_audio_device.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <thread>

#include "mci/qt_audio_messages.h"
#include "mci/server_probe.h"

namespace mci {
namespace {

using namespace std::chrono_literals;

// The stream's buffer: what the server holds ahead of the speaker. Small keeps the start quick;
// the feeder tops it up several times per buffer so a busy moment does not starve it.
constexpr auto BufferTime = 50ms;
constexpr auto FeedInterval = 10ms;
constexpr int BytesPerSample = 2;

}  // namespace

WaveAudioDevice::WaveAudioDevice(WaveFile file) : file_(std::move(file)) {
    feeder_.setTimerType(Qt::PreciseTimer);
    feeder_.setInterval(FeedInterval);
    connect(&feeder_, &QTimer::timeout, this, &WaveAudioDevice::feed);
}

WaveAudioDevice::~WaveAudioDevice() { stop(); }

std::chrono::microseconds WaveAudioDevice::duration() const {
    return std::chrono::microseconds(file_.frames() * 1'000'000 / file_.sampleRate());
}

std::optional<std::string> WaveAudioDevice::play() {
    stop();
    file_.rewind();
    decoded_ = false;
    pending_.clear();
    pendingFrom_ = 0;
    holdBackQtAudioMessages();
    if (soundServerGone())
        return "no sound output (the sound server has gone); the game goes on in silence";
    if (sink_ == nullptr) {
        QAudioFormat format;
        format.setSampleRate(file_.sampleRate());
        format.setChannelCount(file_.channels());
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
        sink_->setBufferSize(format.bytesForDuration(
            std::chrono::duration_cast<std::chrono::microseconds>(BufferTime).count()));
    }
    out_ = sink_->start();
    if (out_ == nullptr) {
        // Each play tries anew: Qt finds a server that comes back after a crash, though not one
        // that was missing at its first try.
        const std::string qtSays = takeHeldBackQtAudioMessage();
        return "no sound output (" + (qtSays.empty() ? "the sound server refused" : qtSays) +
               "); the game goes on in silence";
    }
    feeder_.start();
    feed();
    return std::nullopt;
}

void WaveAudioDevice::stop() {
    feeder_.stop();
    // Stopping drops what the server still holds: the sound ends here, as a close should.
    if (sink_ != nullptr) sink_->stop();
    out_ = nullptr;
}

void WaveAudioDevice::waitUntilPlayed() {
    const auto start = std::chrono::steady_clock::now();
    while (feeding()) {
        feed();
        std::this_thread::sleep_for(FeedInterval / 2);
    }
    // What is written plays out within the buffer's length of the last write.
    std::this_thread::sleep_until(std::max(start + duration(), std::chrono::steady_clock::now()) +
                                  BufferTime);
}

bool WaveAudioDevice::writePending() {
    const auto bytes = static_cast<qint64>(pending_.size() * BytesPerSample);
    const auto* data = reinterpret_cast<const char*>(pending_.data());
    while (pendingFrom_ < static_cast<std::size_t>(bytes)) {
        const qint64 written = out_->write(data + pendingFrom_, bytes - pendingFrom_);
        if (written <= 0) return false;
        pendingFrom_ += static_cast<std::size_t>(written);
    }
    return true;
}

void WaveAudioDevice::feed() {
    if (out_ == nullptr) return;
    const qsizetype frameBytes = qsizetype{file_.channels()} * BytesPerSample;
    while (writePending()) {
        const qsizetype free = sink_->bytesFree();
        if (free < frameBytes) return;
        pendingFrom_ = 0;
        if (!decoded_) {
            pending_.resize(static_cast<std::size_t>(free / frameBytes * file_.channels()));
            const std::size_t frames = file_.read(pending_);
            pending_.resize(frames * static_cast<std::size_t>(file_.channels()));
            if (pending_.empty()) {
                // The server starts a stream only once its buffer has filled; a buffer's worth
                // of silence after the end makes sure the last samples are heard, not kept.
                decoded_ = true;
                silenceLeft_ = (sink_->bufferSize() / frameBytes + 1) * frameBytes;
            }
        } else if (silenceLeft_ > 0) {
            const qsizetype bytes =
                std::min<qsizetype>(free, silenceLeft_) / frameBytes * frameBytes;
            pending_.assign(static_cast<std::size_t>(bytes / BytesPerSample), 0);
            silenceLeft_ -= bytes;
        } else {
            // Everything is with the server; it plays out on its own. The stream stays open
            // until the device is closed: stopping it now would cut the tail.
            feeder_.stop();
            return;
        }
    }
}

}  // namespace mci
