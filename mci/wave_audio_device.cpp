#include "mci/wave_audio_device.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <thread>

#include "mci/qt_message_capture.h"

namespace mci {
namespace {

using namespace std::chrono_literals;

// The stream's buffer: what the server holds ahead of the speaker. Small keeps the start quick;
// the feeder tops it up several times per buffer so a busy moment does not starve it.
constexpr auto BufferTime = 50ms;
constexpr auto FeedInterval = 10ms;
constexpr int BytesPerSample = 2;

// Qt connects to the sound server once, at the first use of audio, and never again; after one
// failure every later stream would fail the same way, each with more lines from Qt.
std::optional<std::string>& outputDown() {
    static std::optional<std::string> reason;
    return reason;
}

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
    if (outputDown()) return outputDown();

    if (sink_ == nullptr) {
        QAudioFormat format;
        format.setSampleRate(file_.sampleRate());
        format.setChannelCount(file_.channels());
        format.setSampleFormat(QAudioFormat::Int16);
        QtMessageCapture qtSays;
        sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
        sink_->setBufferSize(format.bytesForDuration(
            std::chrono::duration_cast<std::chrono::microseconds>(BufferTime).count()));
        out_ = sink_->start();
        if (out_ == nullptr) {
            outputDown() =
                "no sound output (" +
                (qtSays.text().empty() ? std::string("the sound server refused") : qtSays.text()) +
                "); the game goes on in silence";
            return outputDown();
        }
        qtSays.replay();
    } else {
        out_ = sink_->start();
        if (out_ == nullptr) return "the sound server refused a new stream";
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
