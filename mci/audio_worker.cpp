#include "mci/audio_worker.h"

#include <pulse/pulseaudio.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "mci/wave_file.h"

namespace mci {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t MaxFramesPerWrite = 4096;
constexpr auto RetryAfter = 1s;
constexpr auto VerdictTime = 2ms;
constexpr int BytesPerSample = 2;

std::string lastError(pa_context* context) { return pa_strerror(pa_context_errno(context)); }

// Set while a request to the sound server has gone unanswered past its deadline. It is the
// server's state, not one control's: once one control has waited in vain, the other plays
// nothing either rather than wait out its own bound in the same shot.
std::atomic<bool> serverSilent = false;

}  // namespace

struct AudioWorker::Ticket {
    bool done = false;       // the worker has finished with the command
    bool abandoned = false;  // the caller stopped waiting for it
    Outcome outcome;
};

struct AudioWorker::Job {
    enum Kind { Close, Open, Play };
    Kind kind;
    std::string path;
    Clock::time_point deadline;
    std::shared_ptr<Ticket> ticket;
};

// Everything the worker thread keeps; nothing here is touched from another thread.
//
// Each control keeps one stream at the server, corked while it plays nothing, for every sound of
// the same format: making a stream takes PipeWire some 10 ms. A play first asks the server for a
// sign of life (a timing update of the stream) and starts the sound only on its answer, within
// the play's deadline. A play that hears nothing in time writes nothing: its sound is dropped,
// never heard late.
class AudioWorker::Audio {
  public:
    Audio(AudioWorker& owner, pa_mainloop* loop) : owner_(owner), loop_(loop) {}
    ~Audio() {
        releaseContext();
        heardFromServer();  // the next control to play finds out anew
    }
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Connects to the sound server, unless a connection is up or on its way.
    bool connect() {
        if (context_ != nullptr && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) return true;
        if (Clock::now() < retryAt_) return failStarting(Outcome::NoOutput, lastFailure_);
        releaseContext();
        context_ = pa_context_new(pa_mainloop_get_api(loop_), "TOLMPR~2");
        if (context_ == nullptr) return failStarting(Outcome::NoOutput, "no sound client");
        pa_context_set_state_callback(context_, &Audio::contextChanged, this);
        // A game starts no sound server of its own.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            connectionFailed(lastError(context_));
            return false;
        }
        return true;
    }

    void run(Job job) {
        if (job.kind != Job::Close && Clock::now() >= job.deadline)
            return owner_.finish(*job.ticket, {Outcome::Late, {}, {}});
        switch (job.kind) {
            case Job::Close:
                return closeFile();
            case Job::Open:
                return open(std::move(job));
            case Job::Play:
                return play(std::move(job));
        }
    }

    // The play waiting for the server, if any, gives up at its deadline.
    std::optional<Clock::time_point> deadline() const {
        if (!starting_) return std::nullopt;
        return starting_->deadline;
    }
    void checkDeadline() {
        if (!starting_ || Clock::now() < starting_->deadline) return;
        // What it waited for, the connection, the stream or the sign of life, tells when the
        // server answers again; until then no play waits for it.
        serverSilent = true;
        probing_ = true;
        failStarting(Outcome::NoAnswer, "the sound server does not answer");
    }

    // After each turn of the loop: whether the server has answered the play's question.
    void afterDispatch() {
        if (question_ == nullptr) return;
        const pa_operation_state_t state = pa_operation_get_state(question_);
        if (state == PA_OPERATION_RUNNING) return;
        pa_operation_unref(std::exchange(question_, nullptr));
        // Answered, or cancelled with its stream, when no answer will come: either way no play
        // waits on it any more, and the next asks anew.
        heardFromServer();
        if (state == PA_OPERATION_DONE && starting_) started();
    }

  private:
    static pa_sample_spec formatOf(const WaveFile& file) {
        return {PA_SAMPLE_S16NE, static_cast<std::uint32_t>(file.sampleRate()),
                static_cast<std::uint8_t>(file.channels())};
    }

    void open(Job job) {
        closeFile();
        auto opened = WaveFile::open(job.path);
        if (auto* failure = std::get_if<WaveFile::Failure>(&opened))
            return owner_.finish(*job.ticket, {Outcome::CannotOpen, failure->reason, {}});
        file_.emplace(std::move(std::get<WaveFile>(opened)));
        owner_.open_ = true;
        const auto duration =
            std::chrono::microseconds(file_->frames() * 1'000'000 / file_->sampleRate());
        owner_.finish(*job.ticket, {Outcome::Done, {}, duration});
        prepareStream(formatOf(*file_));
    }

    void play(Job job) {
        if (!file_) return owner_.finish(*job.ticket, {Outcome::NotOpen, "no device is open", {}});
        if (serverSilent)
            return owner_.finish(*job.ticket,
                                 {Outcome::NoAnswer, "the sound server does not answer", {}});
        stopSound();  // a play starts its sound from the beginning
        file_->rewind();
        fedAll_ = false;
        const pa_sample_spec format = formatOf(*file_);
        silenceLeft_ = pa_usec_to_bytes(std::chrono::microseconds(BufferTime).count(), &format);
        starting_ = std::move(job);
        prepareStream(format);
        if (stream_ != nullptr && pa_stream_get_state(stream_) == PA_STREAM_READY) ask();
        // Otherwise the stream, once ready, starts the play: its readiness is the answer.
    }

    void closeFile() {
        stopSound();
        file_.reset();
        owner_.open_ = false;
    }

    // Ends the sound at once, as a close should, keeping the stream for the next.
    void stopSound() {
        owner_.setFeeding(false);
        if (!sounding_) return;
        sounding_ = false;
        if (stream_ == nullptr || pa_stream_get_state(stream_) != PA_STREAM_READY) return;
        unref(pa_stream_cork(stream_, 1, nullptr, nullptr));
        unref(pa_stream_flush(stream_, nullptr, nullptr));
    }

    // A corked stream of the format, once the server is connected; the one there if it fits.
    void prepareStream(const pa_sample_spec& format) {
        if (stream_ != nullptr && pa_sample_spec_equal(&format_, &format)) return;
        retire(stream_);
        if (serverSilent || !connect() || pa_context_get_state(context_) != PA_CONTEXT_READY)
            return;
        pa_channel_map map;
        pa_channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_DEFAULT);
        stream_ = pa_stream_new(context_, "sound", &format, &map);
        if (stream_ == nullptr) {
            failStarting(Outcome::NoOutput, lastError(context_));
            return;
        }
        format_ = format;
        pa_stream_set_state_callback(stream_, &Audio::streamChanged, this);
        pa_stream_set_write_callback(stream_, &Audio::streamWants, this);
        const auto target = static_cast<std::uint32_t>(
            pa_usec_to_bytes(std::chrono::microseconds(BufferTime).count(), &format));
        constexpr auto Default = static_cast<std::uint32_t>(-1);
        const pa_buffer_attr buffer{Default, target, Default, Default, Default};
        if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_START_CORKED, nullptr,
                                       nullptr) < 0) {
            const std::string reason = lastError(context_);
            retire(stream_);
            failStarting(Outcome::NoOutput, reason);
        }
    }

    // Asks the server for a sign of life; afterDispatch() hears the answer.
    void ask() {
        if (question_ != nullptr) pa_operation_unref(question_);
        question_ = pa_stream_update_timing_info(stream_, nullptr, nullptr);
        if (question_ == nullptr) failStarting(Outcome::NoOutput, lastError(context_));
    }

    // The server has answered the play in time: the sound starts now, unless its caller gave up
    // meanwhile, in which case nothing is written.
    void started() {
        Job job = std::move(*starting_);
        starting_.reset();
        bool wanted = false;
        {
            const std::scoped_lock lock(owner_.mutex_);
            job.ticket->done = true;
            wanted = !job.ticket->abandoned;
            owner_.feeding_ = wanted;
        }
        if (wanted) {
            sounding_ = true;
            feed(pa_stream_writable_size(stream_));
            unref(pa_stream_cork(stream_, 0, nullptr, nullptr));
        }
        owner_.changed_.notify_all();
    }

    void feed(std::size_t wanted) {
        const std::size_t frameBytes = static_cast<std::size_t>(file_->channels()) * BytesPerSample;
        while (!fedAll_ && wanted >= frameBytes) {
            samples_.resize(std::min(wanted / frameBytes, MaxFramesPerWrite) *
                            static_cast<std::size_t>(file_->channels()));
            std::size_t bytes = file_->read(samples_) * frameBytes;
            if (bytes == 0) {
                // A buffer's length of silence after the end: PipeWire drops what is left of its
                // last period when a stream runs dry, which would cut the sound's tail.
                bytes = std::min(silenceLeft_, samples_.size() * BytesPerSample);
                std::fill(samples_.begin(), samples_.end(), std::int16_t{0});
                silenceLeft_ -= bytes;
                fedAll_ = bytes == 0;
                if (fedAll_) break;
            }
            pa_stream_write(stream_, samples_.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE);
            wanted -= bytes;
        }
        if (fedAll_ && owner_.feeding_) {
            // A sound shorter than the buffer would otherwise wait for the buffer to fill.
            unref(pa_stream_trigger(stream_, nullptr, nullptr));
            owner_.setFeeding(false);
        }
    }

    bool failStarting(Outcome::Kind kind, const std::string& reason) {
        if (starting_) {
            owner_.finish(*starting_->ticket, {kind, reason, {}});
            starting_.reset();
        }
        return false;
    }

    static void unref(pa_operation* operation) {
        if (operation != nullptr) pa_operation_unref(operation);
    }

    // Lets go of the stream. One the server has not yet answered for is kept until it does, then
    // let go: its answer also tells that the server is back.
    void retire(pa_stream*& stream) {
        if (stream == nullptr) return;
        owner_.setFeeding(false);
        sounding_ = false;
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (pa_stream_get_state(stream) == PA_STREAM_CREATING) {
            pa_stream_set_state_callback(stream, &Audio::retiredChanged, this);
            retiring_.push_back(stream);
        } else {
            release(stream);
        }
        stream = nullptr;
    }

    static void release(pa_stream* stream) {
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        if (pa_stream_get_state(stream) == PA_STREAM_READY) pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }

    // Streams of a connection that has failed are gone at the server already.
    void forgetStreams() {
        if (question_ != nullptr) pa_operation_unref(std::exchange(question_, nullptr));
        if (stream_ != nullptr) retiring_.push_back(std::exchange(stream_, nullptr));
        for (pa_stream* stream : retiring_) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_stream_unref(stream);
        }
        retiring_.clear();
        sounding_ = false;
        owner_.setFeeding(false);
    }

    // A play connects anew, so that a server that comes back is heard again; but not sooner than
    // RetryAfter since the last try failed, which would cost every shot a connection attempt
    // where there is no server.
    void connectionFailed(const std::string& reason) {
        releaseContext();
        lastFailure_ = reason;
        retryAt_ = Clock::now() + RetryAfter;
        failStarting(Outcome::NoOutput, reason);
    }

    void heardFromServer() {
        if (probing_) serverSilent = false;
        probing_ = false;
    }

    void releaseContext() {
        if (context_ == nullptr) return;
        forgetStreams();
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }

    static void contextChanged(pa_context* context, void* self) {
        auto& audio = *static_cast<Audio*>(self);
        switch (pa_context_get_state(context)) {
            case PA_CONTEXT_READY:
                audio.heardFromServer();
                // The game's own sounds are of this format: a stream for them is ready before
                // the first is opened.
                audio.prepareStream(audio.file_ ? formatOf(*audio.file_) : UsualFormat);
                return;
            case PA_CONTEXT_FAILED:
            case PA_CONTEXT_TERMINATED:
                audio.heardFromServer();
                audio.connectionFailed(lastError(context));
                return;
            default:
                return;
        }
    }

    static void streamChanged(pa_stream* stream, void* self) {
        auto& audio = *static_cast<Audio*>(self);
        switch (pa_stream_get_state(stream)) {
            case PA_STREAM_READY:
                audio.heardFromServer();
                if (audio.starting_ && audio.question_ == nullptr) audio.started();
                return;
            case PA_STREAM_FAILED: {
                const std::string reason = lastError(audio.context_);
                audio.retire(audio.stream_);
                audio.failStarting(Outcome::NoOutput, reason);
                return;
            }
            default:
                return;
        }
    }

    static void streamWants(pa_stream*, std::size_t bytes, void* self) {
        auto& audio = *static_cast<Audio*>(self);
        if (audio.owner_.feeding_) audio.feed(bytes);
    }

    static void retiredChanged(pa_stream* stream, void* self) {
        auto& audio = *static_cast<Audio*>(self);
        if (pa_stream_get_state(stream) == PA_STREAM_CREATING) return;
        audio.heardFromServer();
        std::erase(audio.retiring_, stream);
        release(stream);
    }

    static constexpr pa_sample_spec UsualFormat{PA_SAMPLE_S16NE, 44100, 1};

    AudioWorker& owner_;
    pa_mainloop* loop_;
    pa_context* context_ = nullptr;
    Clock::time_point retryAt_;  // no connection attempt before then
    std::string lastFailure_;
    pa_stream* stream_ = nullptr;       // corked while no sound plays
    pa_sample_spec format_{};           // of stream_
    std::vector<pa_stream*> retiring_;  // let go of before the server answered for them
    pa_operation* question_ = nullptr;  // the play's request for a sign of life
    bool probing_ = false;              // waiting for the answer that ends serverSilent
    std::optional<WaveFile> file_;
    std::optional<Job> starting_;  // the play waiting for the server
    bool sounding_ = false;        // sound has been written since the stream was last stopped
    bool fedAll_ = false;
    std::size_t silenceLeft_ = 0;  // bytes of silence still to follow the sound
    std::vector<std::int16_t> samples_;
};

AudioWorker::AudioWorker()
    : wakeUp_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      loop_(pa_mainloop_new()),
      audio_(std::make_unique<Audio>(*this, loop_)),
      thread_([this] { run(); }) {}

AudioWorker::~AudioWorker() {
    {
        const std::scoped_lock lock(mutex_);
        quit_ = true;
    }
    wake();
    thread_.join();
    pa_mainloop_free(loop_);
    ::close(wakeUp_);
}

void AudioWorker::wake() { ::eventfd_write(wakeUp_, 1); }

void AudioWorker::close() {
    const std::scoped_lock lock(mutex_);
    open_ = false;
    jobs_.push_back({Job::Close, {}, Clock::time_point::max(), nullptr});
    wake();
}

Outcome AudioWorker::open(const std::string& path, Clock::time_point deadline) {
    return call({Job::Open, path, deadline, nullptr});
}

Outcome AudioWorker::play(Clock::time_point deadline) {
    return call({Job::Play, {}, deadline, nullptr});
}

void AudioWorker::waitUntilFed(Clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, deadline, [this] { return !feeding_; });
}

Outcome AudioWorker::call(Job job) {
    auto ticket = std::make_shared<Ticket>();
    job.ticket = ticket;
    const Clock::time_point deadline = job.deadline;
    // The worker gives up a little sooner, so that its verdict, and the server's silence it
    // tells the other control of, are in before the caller stops waiting.
    job.deadline -= VerdictTime;
    std::unique_lock lock(mutex_);
    // While the worker is still held by a command it was late for, the next ones are handed
    // over without waiting: it takes them up, or drops them as late, once it is free.
    const bool wait = overdue_ == nullptr || overdue_->done;
    jobs_.push_back(std::move(job));
    wake();
    if (wait) {
        overdue_.reset();
        if (changed_.wait_until(lock, deadline, [&] { return ticket->done; }))
            return ticket->outcome;
        overdue_ = ticket;
    }
    ticket->abandoned = true;
    return {Outcome::Late, {}, {}};
}

void AudioWorker::finish(Ticket& ticket, Outcome outcome) {
    {
        const std::scoped_lock lock(mutex_);
        ticket.done = true;
        ticket.outcome = std::move(outcome);
    }
    changed_.notify_all();
}

void AudioWorker::setFeeding(bool feeding) {
    {
        const std::scoped_lock lock(mutex_);
        feeding_ = feeding;
    }
    changed_.notify_all();
}

void AudioWorker::run() {
    pa_mainloop_api* api = pa_mainloop_get_api(loop_);
    pa_io_event* jobsWaiting = api->io_new(
        api, wakeUp_, PA_IO_EVENT_INPUT,
        [](pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* self) {
            static_cast<AudioWorker*>(self)->takeJobs();
        },
        this);
    audio_->connect();  // so that the first sound costs no more than the next
    for (;;) {
        audio_->checkDeadline();
        int timeout = -1;
        if (const auto deadline = audio_->deadline()) {
            const auto left =
                std::chrono::ceil<std::chrono::microseconds>(*deadline - Clock::now()).count();
            timeout = static_cast<int>(std::max<long long>(left, 0));
        }
        if (pa_mainloop_prepare(loop_, timeout) < 0 || pa_mainloop_poll(loop_) < 0 ||
            pa_mainloop_dispatch(loop_) < 0)
            break;
        audio_->afterDispatch();
    }
    audio_.reset();  // on this thread, which alone has touched the connection
    api->io_free(jobsWaiting);
}

void AudioWorker::takeJobs() {
    eventfd_t count = 0;
    ::eventfd_read(wakeUp_, &count);
    std::deque<Job> jobs;
    {
        const std::scoped_lock lock(mutex_);
        if (quit_) return pa_mainloop_quit(loop_, 0);
        jobs.swap(jobs_);
    }
    // A command comes after the deadline of the play before it has passed: let that go first.
    audio_->checkDeadline();
    for (Job& job : jobs) audio_->run(std::move(job));
}

}  // namespace mci
