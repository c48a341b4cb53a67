// Plays game after game with random clicks on the enabled buttons of both boards, through the
// real multimedia control, and checks after every click what must always hold of a board.
// Usage: soak CLICKS [KILL_SOUND_SERVER_AT]
#include <malloc.h>
#include <unistd.h>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>

#include "boards/windows.h"
#include "forms/form_window.h"
#include "mci/multimedia_control.h"
#include "tests/support/boards.h"
#include "tests/support/harness.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

[[noreturn]] void violated(long click, const std::string& what) {
    std::fprintf(stderr, "click %ld: %s\n", click, what.c_str());
    std::exit(1);
}

// Heap in use, to tell a growing heap from pages the allocator keeps.
long heapKiB() { return static_cast<long>(mallinfo2().uordblks / 1024); }

// Resident memory once the allocator has handed its free pages back, so that what it keeps for
// reuse does not read as growth.
long residentKiB() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

using testing::cellOf;
using testing::offTurn;
using testing::onTurn;

// What a board has uncovered so far, and where its flags stand.
struct Seen {
    std::set<int> uncovered;
    std::vector<int> flagCells;
};

void check(long click, forms::Form& form, Seen& seen) {
    const std::string name = form.name();
    if (cellOf(form.imageAt(1)) == 0) violated(click, name + ": cursor off the cell origins");
    std::vector<int> flags;
    for (int flag = 2; flag <= 6; ++flag) flags.push_back(cellOf(form.imageAt(flag)));
    if (std::set<int>(flags.begin(), flags.end()).size() != 5 ||
        std::count(flags.begin(), flags.end(), 0))
        violated(click, name + ": flags not on five distinct cells");
    if (seen.flagCells.empty()) seen.flagCells = flags;
    if (flags != seen.flagCells) violated(click, name + ": a flag moved");
    for (int image = 2; image <= 31; ++image) {
        if (form.imageAt(image).visible()) {
            seen.uncovered.insert(image);
        } else if (seen.uncovered.count(image)) {
            violated(click, name + ": Image" + std::to_string(image) + " hidden again");
        }
    }
}

// One click per turn of the event loop, so that the program's deferred work (the multimedia
// control's deferred deletes, repaints) runs between clicks as it does in the real program.
class Soak {
  public:
    Soak(long clicks, long killAt) : clicks_(clicks), killAt_(killAt), random_(20261226) {}

    void step() {
        if (!harness_) newGame();
        clickOnce();
        if (click_ == clicks_ / 2) {
            warmRss_ = residentKiB();
            warmHeap_ = heapKiB();
        }
        if (harness_->exitStatus) endGame();
        if (click_ < clicks_) {
            QTimer::singleShot(0, [this] { step(); });
        } else {
            finalRss_ = residentKiB();
            finalHeap_ = heapKiB();
            harness_.reset();
            QTimer::singleShot(50, [] { QCoreApplication::quit(); });
        }
    }

    int report() const {
        if (click_ != clicks_) violated(click_, "the run stopped early");
        std::printf(
            "%ld clicks, %ld games, %ld won; resident %ld KiB at click %ld, %ld KiB at the "
            "end; heap in use %ld KiB, then %ld KiB\n",
            clicks_, games_, wins_, warmRss_, clicks_ / 2, finalRss_, warmHeap_, finalHeap_);
        // AddressSanitizer holds freed memory back in quarantine on purpose; only the plain build
        // can tell growth apart from that.
        if (kMeasuresMemory && warmRss_ && finalRss_ - warmRss_ > 1024) {
            std::fprintf(stderr, "memory grew by %ld KiB over the last %ld clicks\n",
                         finalRss_ - warmRss_, clicks_ - clicks_ / 2);
            return 1;
        }
        return 0;
    }

  private:
    void newGame() {
        harness_ = std::make_unique<testing::Harness>();
        harness_->runtime().setRandomSource(std::make_unique<forms::TimerSeededRandom>());
        harness_->runtime().setOutsideControlFactory(
            [](std::string_view) { return std::make_unique<mci::MultimediaControl>(); });
        harness_->runtime().startUp(boards::form1Class());
        seen1_ = {};
        seen2_ = {};
        ++games_;
    }

    void endGame() {
        if (*harness_->exitStatus != 0 || harness_->messageBoxes.size() != 1 ||
            harness_->messageBoxes[0].first != "Победа!!!")
            violated(click_, "the game ended other than by a victory");
        ++wins_;
        harness_.reset();
    }

    void clickOnce() {
        forms::Form& form1 = boards::Form1();
        forms::Form& form2 = boards::Form2();
        const bool first = onTurn(form1) && offTurn(form2);
        if (!first && !(onTurn(form2) && offTurn(form1)))
            violated(click_, "not exactly one board on turn");
        forms::Form& board = first ? form1 : form2;
        // Fire a little more often than a fair pick, so that games end now and then.
        const int button = std::uniform_int_distribution<int>(1, 7)(random_);
        QTest::mouseClick(&board.window().button(std::min(button, 5)), Qt::LeftButton);
        ++click_;
        if (click_ == killAt_) stopSoundServer();
        if (harness_->exitStatus) return;
        check(click_, form1, seen1_);
        check(click_, form2, seen2_);
    }

    void stopSoundServer() const {
        const char* runtimePath = std::getenv("PULSE_RUNTIME_PATH");
        std::ifstream pid(std::string(runtimePath ? runtimePath : "") + "/pid");
        long serverPid = 0;
        if (!(pid >> serverPid)) violated(click_, "no sound server to stop");
        ::kill(static_cast<pid_t>(serverPid), SIGKILL);
        std::printf("sound server stopped at click %ld\n", click_);
    }

    const long clicks_, killAt_;
    std::mt19937 random_;
    std::unique_ptr<testing::Harness> harness_;
    Seen seen1_, seen2_;
    long click_ = 0, games_ = 0, wins_ = 0;
    long warmRss_ = 0, warmHeap_ = 0, finalRss_ = 0, finalHeap_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CLICKS [KILL_SOUND_SERVER_AT]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    // Every won game closes its windows before the next one opens.
    QApplication::setQuitOnLastWindowClosed(false);
    Soak soak(std::atol(argv[1]), argc > 2 ? std::atol(argv[2]) : -1);
    QTimer::singleShot(0, [&soak] { soak.step(); });
    QApplication::exec();
    return soak.report();
}
