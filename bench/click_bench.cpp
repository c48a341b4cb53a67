// The cost of a click on a board: the handler alone, and the click until the windows it changed
// have repainted. Runs on whatever platform QT_QPA_PLATFORM names (the runner uses offscreen).
#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <vector>

#include "bench/paint_watch.h"
#include "bench/settle.h"
#include "bench/stalled_server.h"
#include "boards/windows.h"
#include "forms/form_window.h"
#include "mci/deferred_control.h"
#include "mci/multimedia_control.h"
#include "tests/support/boards.h"
#include "tests/support/harness.h"

namespace {

constexpr int kRight = 1, kUp = 3, kLeft = 4, kFire = 5;
constexpr int kFirstPicture = 2, kLastPicture = 31;  // flags, then shot markers

// A game whose Form1 flags fill the top row, so that the centre cell, where the cursor starts,
// holds none and two steps up hold one. Form1 is on turn and no shot ever wins: each is undone.
// The cues play on the game's own multimedia control, from the working directory's sounds.
class Game {
  public:
    // `asTheProgram`: the controls are the program's own, which load the control's module at the
    // first cue.
    explicit Game(bool asTheProgram = false) {
        harness_.runtime().setOutsideControlFactory(
            [this, asTheProgram](std::string_view) -> std::unique_ptr<forms::OutsideControl> {
                if (asTheProgram) return std::make_unique<mci::DeferredControl>();
                auto control = std::make_unique<mci::MultimediaControl>();
                controls_.push_back(control.get());
                return control;
            });
        // Form2's flags, then Form1's.
        harness_.scriptDraws(testing::drawsFor({21, 22, 23, 24, 25, 1, 2, 3, 4, 5}));
        harness_.runtime().startUp(boards::form1Class());
        bench::settle();
        if (harness_.exitStatus) throw std::runtime_error("the game ended at start-up");
    }

    forms::Form& form1() { return boards::Form1(); }
    forms::Form& form2() { return boards::Form2(); }

    void deliver(int button) { harness_.runtime().deliver(boards::form1Class().click[button - 1]); }
    void click(int button) { QTest::mouseClick(&form1().window().button(button), Qt::LeftButton); }

    // Covers Form1's pictures again and gives it back the turn, as before its shot.
    void undoShot() {
        for (int picture = kFirstPicture; picture <= kLastPicture; ++picture)
            form1().Image(picture).setVisible(false);
        for (int button = 1; button <= 5; ++button) {
            form1().Command(button).setEnabled(true);
            form2().Command(button).setEnabled(false);
        }
        form1().Image(1).setVisible(true);
        form2().Image(1).setVisible(false);
        bench::settle();
        if (harness_.exitStatus || !harness_.messageBoxes.empty())
            throw std::runtime_error("a benchmark shot ended the game");
        // A cue that found no sound file would make its shot look cheap; its Play then finds no
        // device open.
        using Error = mci::MultimediaControl::Error;
        for (const mci::MultimediaControl* control : controls_)
            if (control->error() == Error::CannotOpen || control->error() == Error::NotOpen)
                throw std::runtime_error("a cue could not open its sound: " +
                                         control->errorMessage());
    }

  private:
    testing::Harness harness_;
    std::vector<const mci::MultimediaControl*> controls_;  // owned by the boards
};

void BM_CursorMove(benchmark::State& state) {
    Game game;
    int step = 0;
    for (auto _ : state) game.deliver(step++ % 2 ? kLeft : kRight);
    bench::settle();
}
BENCHMARK(BM_CursorMove);

// A shot at the cell under the cursor; with a flag there it plays both cues, else the shot cue.
void shot(benchmark::State& state, bool onFlag) {
    Game game;
    if (onFlag) game.deliver(kUp), game.deliver(kUp);
    for (auto _ : state) {
        game.deliver(kFire);
        state.PauseTiming();
        game.undoShot();
        state.ResumeTiming();
    }
}
// The first shot of a process, at a flag, a moment after the windows are up, as a player's first
// click comes: meanwhile the controls have connected to the sound server (and, in the program,
// loaded their module), off the start-up path. Meaningful only as the one benchmark a process
// runs.
void firstShot(benchmark::State& state, bool asTheProgram) {
    Game game(asTheProgram);
    QTest::qWait(200);
    game.deliver(kUp), game.deliver(kUp);
    for (auto _ : state) game.deliver(kFire);
}
void BM_FirstShot(benchmark::State& state) { firstShot(state, false); }
void BM_FirstShotLoadingModule(benchmark::State& state) { firstShot(state, true); }
BENCHMARK(BM_FirstShot)->Iterations(1);
BENCHMARK(BM_FirstShotLoadingModule)->Iterations(1);

// A later shot at a flag, as a game has them: each after a pause in which the controls' threads
// and the sound server have gone idle, as they have before a process's first shot.
void BM_ShotFlagAfterIdle(benchmark::State& state) {
    Game game;
    game.deliver(kUp), game.deliver(kUp);
    for (auto _ : state) {
        state.PauseTiming();
        QTest::qWait(200);
        state.ResumeTiming();
        game.deliver(kFire);
        state.PauseTiming();
        game.undoShot();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShotFlagAfterIdle)->Iterations(5);

void BM_ShotNoFlag(benchmark::State& state) { shot(state, false); }
void BM_ShotFlag(benchmark::State& state) { shot(state, true); }
// Fixed counts: undoing a shot repaints both boards, and that pause would otherwise be run for
// every one of the many iterations the benchmark library would pick.
constexpr int kShots = 2000;
BENCHMARK(BM_ShotNoFlag)->Iterations(kShots);
BENCHMARK(BM_ShotFlag)->Iterations(kShots);

// Shots at a flag while the sound server does not answer: each shot's handler time, whose median
// and longest the counters give (the first shot of a stall waits out the bound, the rest do not
// wait).
void stalledShots(benchmark::State& state, Game& game) {
    game.deliver(kUp), game.deliver(kUp);
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.deliver(kFire);
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        state.PauseTiming();
        game.undoShot();
        state.ResumeTiming();
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["max_us"] = us.back();
}

// The server paused (SIGSTOP) in mid-game: it took the game's connections, then stopped.
void BM_ShotFlagServerPaused(benchmark::State& state) {
    const pid_t server = bench::soundServerPid();
    if (server <= 0) return state.SkipWithError("no sound server of the benchmarks' own");
    Game game;
    QTest::qWait(200);
    ::kill(server, SIGSTOP);
    stalledShots(state, game);
    ::kill(server, SIGCONT);
}
BENCHMARK(BM_ShotFlagServerPaused)->Iterations(200);

// A server that takes every connection and never answers, from the start.
void BM_ShotFlagMuteServer(benchmark::State& state) {
    const bench::MuteServer mute;
    Game game;
    QTest::qWait(200);
    stalledShots(state, game);
}
BENCHMARK(BM_ShotFlagMuteServer)->Iterations(200);

// From the press of a real button until every window the click changed has painted: a move
// changes its own board, a shot both.
void BM_MoveRepainted(benchmark::State& state) {
    Game game;
    bench::PaintWatch watch;
    int step = 0;
    for (auto _ : state) {
        watch.reset();
        game.click(step++ % 2 ? kLeft : kRight);
        while (!watch.painted(&game.form1().window())) QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_MoveRepainted);

void BM_ShotRepainted(benchmark::State& state) {
    Game game;
    bench::PaintWatch watch;
    for (auto _ : state) {
        watch.reset();
        game.click(kFire);
        while (watch.windowsPainted() < 2) QCoreApplication::processEvents();
        state.PauseTiming();
        game.undoShot();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShotRepainted)->Iterations(kShots);

}  // namespace
