#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct pa_mainloop;

namespace mci {

// What became of one command handed to the worker.
struct Outcome {
    enum Kind {
        Done,
        CannotOpen,  // the file is missing, not a regular file, or not a wave file
        NotOpen,     // a play with no file open
        NoOutput,    // the sound server cannot be reached, or it refused the stream
        NoAnswer,    // the sound server did not answer within the command's bound
        Late,        // the bound passed before the worker's verdict came
    };
    Kind kind = Done;
    std::string reason;
    std::chrono::microseconds duration{};  // of the file an Open opened
};

// The thread that does all of one multimedia control's talking to the outside: it opens and
// decodes the sound file and starts, feeds and stops its stream at the sound server. Each
// command is handed over with a deadline, and the caller waits for it no longer than that, so
// the board never waits on a stalled server or a file that will not open. A sound that cannot
// start by its deadline is dropped, never played late.
class AudioWorker {
  public:
    using Clock = std::chrono::steady_clock;
    // What the server holds ahead of the speaker: small keeps the start quick, and the server
    // asks for more in good time.
    static constexpr std::chrono::milliseconds BufferTime{50};

    // Starts the thread, which connects to the sound server at once.
    AudioWorker();
    // Ends the thread promptly, whatever the server is doing.
    ~AudioWorker();
    AudioWorker(const AudioWorker&) = delete;
    AudioWorker& operator=(const AudioWorker&) = delete;

    // Closes without waiting: the worker does it before the next command.
    void close();
    Outcome open(const std::string& path, Clock::time_point deadline);
    // Done once the sound's first samples are with the server.
    Outcome play(Clock::time_point deadline);
    // Waits until the whole sound is with the server, or until the deadline.
    void waitUntilFed(Clock::time_point deadline);

    bool isOpen() const { return open_; }
    // Whether data of the sound is still to be handed to the server.
    bool isFeeding() const { return feeding_; }

  private:
    struct Ticket;
    struct Job;
    class Audio;  // the worker thread's own state

    Outcome call(Job job);
    void finish(Ticket& ticket, Outcome outcome);
    void setFeeding(bool feeding);
    void wake();
    void run();
    void takeJobs();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;               // guarded by mutex_
    bool quit_ = false;                  // guarded by mutex_
    std::shared_ptr<Ticket> overdue_;    // the caller's last command that passed its deadline
    std::atomic<bool> open_ = false;     // set by the worker's Open, cleared by close()
    std::atomic<bool> feeding_ = false;  // written by the worker
    int wakeUp_;                         // an eventfd: readable while jobs wait
    pa_mainloop* loop_;                  // the worker's alone
    std::unique_ptr<Audio> audio_;
    std::thread thread_;
};

}  // namespace mci
