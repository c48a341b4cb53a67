// The sound server stops answering in the middle of a game: paused (SIGSTOP) before the first
// shot or while a sound plays, or killed and started again. No command holds the board past its
// bound, nothing fired meanwhile is heard later, and the sound comes back with the server. Runs
// through record_sound.sh, beside PulseAudio or PipeWire.
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "mci/multimedia_control.h"
#include "tests/sound/control_driver.h"
#include "tests/sound/fixtures.h"
#include "tests/sound/recording.h"

using Control = mci::MultimediaControl;
using soundtest::Recording;

namespace {

constexpr double Bound = 25;  // ms that a command may hold the board

pid_t serverPid() {
    std::ifstream file(qEnvironmentVariable("SOUND_TEST_SERVER_PIDFILE").toStdString());
    long pid = 0;
    file >> pid;
    return static_cast<pid_t>(pid);
}

// Gone, or a zombie: it no longer answers anything.
bool gone(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("State:")) return line.find_first_of("ZX") != std::string::npos;
    return true;
}

bool signalServer(int signal) {
    const pid_t pid = serverPid();
    return pid > 0 && ::kill(pid, signal) == 0;
}

// A hit's two cues; the slowest command of either, in ms.
double shoot(Control& good, Control& bad) {
    return std::max(soundtest::slowestCommandOfCue(good, "Good.WAV"),
                    soundtest::slowestCommandOfCue(bad, "Bad.WAV"));
}

// A shot every 100 ms for `ms`; the slowest command of all.
double shootFor(Control& good, Control& bad, int ms) {
    QElapsedTimer clock;
    clock.start();
    double slowest = 0;
    while (clock.elapsed() < ms) {
        slowest = std::max(slowest, shoot(good, bad));
        QTest::qWait(100);
    }
    return slowest;
}

bool heardWithin(const Recording& recording, long from, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (soundtest::audible(recording.leftFrom(from))) return true;
        QTest::qWait(10);
    }
    return false;
}

std::size_t linesSaying(const std::string& part) {
    const auto lines = soundtest::WarningLog::instance().lines();
    for (const std::string& line : lines) std::printf("warned: %s\n", line.c_str());
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        return l.find(part) != std::string::npos;
    }));
}

}  // namespace

class SoundServerStallsTest : public QObject {
    Q_OBJECT

    Recording recording_;
    QTemporaryDir dir_;
    std::string long_;  // 5 s

  private slots:
    void initTestCase() {
        QVERIFY2(serverPid() > 0, "run through record_sound.sh");
        soundtest::WarningLog::instance();
        long_ = dir_.filePath("long.wav").toStdString();
        soundtest::writeTone(long_, soundtest::Tone{.seconds = 5, .frequency = 500});
        QVERIFY(QDir::setCurrent(SOUNDS_DIR));
    }
    void init() { soundtest::WarningLog::instance().clear(); }
    void cleanup() { signalServer(SIGCONT); }

    void pausedBeforeTheFirstShot() {
        Control good;
        Control bad;
        QTest::qWait(200);  // connected, as once the windows are up
        QVERIFY(signalServer(SIGSTOP));
        const long mark = recording_.framesSoFar();
        const double slowest = shootFor(good, bad, 1000);
        std::printf("slowest command while paused: %.2f ms\n", slowest);
        QVERIFY2(slowest < Bound, qPrintable(QString::number(slowest)));
        QCOMPARE(good.error(), Control::Error::NoAnswer);
        QCOMPARE(bad.error(), Control::Error::NoAnswer);
        QCOMPARE(soundtest::WarningLog::instance().lines().size(), std::size_t{1});
        QCOMPARE(linesSaying("the sound server does not answer"), std::size_t{1});

        QVERIFY(signalServer(SIGCONT));
        QTest::qWait(700);
        QVERIFY2(!soundtest::audible(recording_.leftFrom(mark)),
                 "a sound fired during the pause was heard after it");
        const long next = recording_.framesSoFar();
        QVERIFY(shoot(good, bad) < Bound);
        QCOMPARE(good.error(), Control::Error::None);
        QVERIFY2(heardWithin(recording_, next, 500), "the first shot after the pause is silent");
    }

    void pausedWhileASoundPlays() {
        Control good;
        Control bad;
        QTest::qWait(200);
        soundtest::runCue(good, long_);
        QCOMPARE(good.error(), Control::Error::None);
        QTest::qWait(300);
        QVERIFY(signalServer(SIGSTOP));
        const long mark = recording_.framesSoFar();
        const double slowest = shootFor(good, bad, 1000);
        QVERIFY2(slowest < Bound, qPrintable(QString::number(slowest)));
        QCOMPARE(good.error(), Control::Error::NoAnswer);
        QCOMPARE(linesSaying("the sound server does not answer"), std::size_t{1});

        QVERIFY(signalServer(SIGCONT));
        QTest::qWait(700);
        // What the server already held of the sound that played when it stopped may still come
        // out, and nothing more: the long sound was closed, the shots since were dropped.
        if (const auto heard = soundtest::audible(recording_.leftFrom(mark))) {
            const double ms = soundtest::milliseconds(heard->length(), Recording::Rate);
            std::printf("heard after the pause: %.1f ms\n", ms);
            QVERIFY2(ms < 150, qPrintable(QString::number(ms)));
        }
        const long next = recording_.framesSoFar();
        QVERIFY(shoot(good, bad) < Bound);
        QCOMPARE(good.error(), Control::Error::None);
        QVERIFY(heardWithin(recording_, next, 500));
    }

    // Controls come up, and go, at once beside a server that does not answer.
    void controlsComeAndGoPromptlyWhilePaused() {
        auto good = std::make_unique<Control>();
        QTest::qWait(100);
        soundtest::runCue(*good, long_);
        QVERIFY(signalServer(SIGSTOP));
        QElapsedTimer clock;
        clock.start();
        auto bad = std::make_unique<Control>();
        QVERIFY(soundtest::slowestCommandOfCue(*bad, "Bad.WAV") < Bound);
        QVERIFY(soundtest::slowestCommandOfCue(*good, "Good.WAV") < Bound);
        clock.restart();
        good.reset();
        bad.reset();
        std::printf("two controls ended in %lld ms while the server was paused\n",
                    static_cast<long long>(clock.elapsed()));
        QVERIFY(clock.elapsed() < 100);
    }

    void killedAndStartedAgain() {
        Control good;
        Control bad;
        QTest::qWait(200);
        QVERIFY(shoot(good, bad) < Bound);
        QCOMPARE(good.error(), Control::Error::None);
        const pid_t pid = serverPid();
        QVERIFY(signalServer(SIGKILL));
        QTRY_VERIFY(gone(pid));
        QVERIFY(shootFor(good, bad, 500) < Bound);
        QVERIFY(good.error() == Control::Error::NoOutput ||
                good.error() == Control::Error::NoAnswer);

        QCOMPARE(std::system(qgetenv("SOUND_TEST_RESTART").constData()), 0);
        QElapsedTimer clock;
        clock.start();
        bool heard = false;
        while (!heard && clock.elapsed() < 2000) {
            const long next = recording_.framesSoFar();
            QVERIFY(shoot(good, bad) < Bound);
            heard = good.error() == Control::Error::None && heardWithin(recording_, next, 300);
        }
        std::printf("heard again %lld ms after the server started again\n",
                    static_cast<long long>(clock.elapsed()));
        QVERIFY2(heard, "no sound since the server came back");
    }
};

QTEST_GUILESS_MAIN(SoundServerStallsTest)
#include "tst_sound_server_stalls.moc"
