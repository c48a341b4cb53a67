// What really comes out of a sound server: each sound whole, the two controls mixed, and how
// soon after "Play" the first sample is heard. Run through record_sound.sh.
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <functional>

#include "boards/windows.h"
#include "forms/form_window.h"
#include "mci/multimedia_control.h"
#include "tests/sound/control_driver.h"
#include "tests/sound/fixtures.h"
#include "tests/sound/recording.h"
#include "tests/support/harness.h"

using mci::MultimediaControl;
using soundtest::Recording;
using soundtest::Tone;

namespace {

struct Heard {
    std::vector<std::int16_t> left;  // from the moment of playing on
    soundtest::Span span;
    double latency;  // ms from playing to the first audible sample, by the recording's clock
    double arrival;  // ms from playing until that sample was in the recording file
    double length;   // ms of audible sound
};

// Plays, lets the event loop run for `listenMs`, and finds what came out meanwhile.
std::optional<Heard> listen(const Recording& recording, const std::function<void()>& play,
                            int listenMs) {
    const long mark = recording.framesSoFar();
    QElapsedTimer clock;
    clock.start();
    play();
    // The recorder's lag comes on top of the true delay: an upper bound, to the millisecond.
    double arrival = -1;
    while (arrival < 0 && clock.elapsed() < listenMs) {
        QCoreApplication::processEvents();
        if (soundtest::audible(recording.leftFrom(mark))) arrival = clock.nsecsElapsed() / 1e6;
        QTest::qSleep(1);
    }
    QTest::qWait(listenMs - static_cast<int>(clock.elapsed()));
    Heard heard{recording.leftFrom(mark), {}, 0, arrival, 0};
    const auto span = soundtest::audible(heard.left);
    if (!span) return std::nullopt;
    heard.span = *span;
    heard.latency = soundtest::milliseconds(span->first, Recording::Rate);
    heard.length = soundtest::milliseconds(span->length(), Recording::Rate);
    return heard;
}

double audibleLength(const std::string& path) {
    const soundtest::Decoded decoded = soundtest::decode(path);
    const auto span = soundtest::audible(decoded.left);
    return span ? soundtest::milliseconds(span->length(), decoded.rate) : 0;
}

constexpr double LatencyLimit = 100;  // ms; on this machine it is a few ms

// A control connects to the server as it is made, and in the game a player's first shot comes
// well after that; so do the plays here. (A PipeWire server takes over 10 ms for a connection and
// its first stream, within a play's bound only just.)
void letControlsConnect() { QTest::qWait(200); }

}  // namespace

class SoundOutputTest : public QObject {
    Q_OBJECT

    Recording recording_;
    QTemporaryDir dir_;

  private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(SOUNDS_DIR)); }

    // Every sample reaches the server, the last ones too: a stream stopped when it runs dry
    // loses the tail.
    void soundsComeOutWhole_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("300 ms tone") << dir_.filePath("tone.wav");
        QTest::newRow("the hit sound") << "Good.WAV";
        QTest::newRow("the shot sound") << "Bad.WAV";
        QTest::newRow("300 ms tone, 22 kHz stereo") << dir_.filePath("tone22.wav");
    }
    void soundsComeOutWhole() {
        QFETCH(QString, file);
        soundtest::writeTone(dir_.filePath("tone.wav").toStdString(), Tone{.seconds = 0.3});
        soundtest::writeTone(dir_.filePath("tone22.wav").toStdString(),
                             Tone{.sampleRate = 22050, .channels = 2, .seconds = 0.3});
        const std::string name = file.toStdString();
        MultimediaControl control;
        letControlsConnect();
        const auto heard = listen(
            recording_, [&] { soundtest::runCue(control, name); }, 800);
        QVERIFY2(heard, "nothing came out");
        const double expected = audibleLength(name);
        std::printf(
            "%s: %.1f ms heard of %.1f ms in the file; first sound %.1f ms after Play by "
            "the recording, in the recording file %.1f ms after Play\n",
            QTest::currentDataTag(), heard->length, expected, heard->latency, heard->arrival);
        // A cut tail shows as a shorter sound. On a busy machine PipeWire's graph may skip a block
        // or two of 256 frames (5.3 ms) mid-sound, which only makes it longer.
        const bool pipewire = qEnvironmentVariable("SOUND_SERVER").contains("pipewire");
        QVERIFY2(heard->length >= expected - 3 && heard->length <= expected + (pipewire ? 11 : 3),
                 qPrintable(QString::number(heard->length)));
        QVERIFY(heard->arrival < LatencyLimit);
    }

    // Two controls play at once and the server mixes them: both tones sound together, and the
    // whole lasts as long as one of them.
    void twoControlsMix() {
        const std::string low = dir_.filePath("low.wav").toStdString();
        const std::string high = dir_.filePath("high.wav").toStdString();
        soundtest::writeTone(low, Tone{.seconds = 0.3, .frequency = 700, .amplitude = 0.3});
        soundtest::writeTone(high, Tone{.seconds = 0.3, .frequency = 1700, .amplitude = 0.3});
        MultimediaControl first;
        MultimediaControl second;
        letControlsConnect();
        const auto heard = listen(
            recording_,
            [&] {
                soundtest::runCue(first, low);
                soundtest::runCue(second, high);
            },
            800);
        QVERIFY2(heard, "nothing came out");
        const long from = heard->span.first + Recording::Rate / 20;
        const long count = Recording::Rate / 5;
        const double lowLevel =
            soundtest::toneLevel(heard->left, from, count, 700, Recording::Rate);
        const double highLevel =
            soundtest::toneLevel(heard->left, from, count, 1700, Recording::Rate);
        std::printf("mixed: %.1f ms heard, tone levels %.3f and %.3f (each played at 0.300)\n",
                    heard->length, lowLevel, highLevel);
        QVERIFY(lowLevel > 0.25 && highLevel > 0.25);
        // One after the other they would last 600 ms. PipeWire starts each stream at the start of
        // one of its periods (21 ms here), so the second may begin one period after the first.
        QVERIFY2(heard->length < 325, qPrintable(QString::number(heard->length)));
    }

    // A shot at a flag through the real Form1: its click plays the chime and the thud at once
    // on Form1's two controls, soon after the click.
    void aHitThroughForm1SoundsBothCues() {
        testing::Harness harness;
        harness.runtime().setOutsideControlFactory(
            [](std::string_view) { return std::make_unique<MultimediaControl>(); });
        std::vector<float> draws;
        for (const int cell : {1, 2, 3, 4, 5, 13, 1, 2, 3, 4})  // Form2's flags, then Form1's
            draws.push_back((static_cast<float>(cell) - 0.5f) / 25.0f);
        harness.scriptDraws(draws);
        harness.runtime().startUp(boards::form1Class());
        QVERIFY(!harness.exitStatus);
        letControlsConnect();

        const auto heard = listen(
            recording_,
            [] { QTest::mouseClick(&boards::Form1().window().button(5), Qt::LeftButton); }, 900);
        QVERIFY(!harness.exitStatus);
        QVERIFY(boards::Form1().imageAt(2).visible());
        QVERIFY2(heard, "nothing came out");

        const double chime = audibleLength("Good.WAV");
        const double thud = audibleLength("Bad.WAV");
        const long early = Recording::Rate / 7;
        const double lowInMix =
            soundtest::lowBandLevel(heard->left, heard->span.first, early, Recording::Rate);
        const soundtest::Decoded alone = soundtest::decode("Good.WAV");
        const double lowInChime =
            soundtest::lowBandLevel(alone.left, 0, alone.rate / 7, alone.rate);
        std::printf(
            "a hit: %.1f ms heard (chime %.1f ms, thud %.1f ms), first sound %.1f ms after the "
            "click (%.1f ms to the recording file); low band %.3f in the mix, %.3f in the chime "
            "alone\n",
            heard->length, chime, thud, heard->latency, heard->arrival, lowInMix, lowInChime);
        QVERIFY(heard->arrival < LatencyLimit);
        // Played one after the other they would last as long as both together.
        QVERIFY(heard->length < std::max(chime, thud) + 10);
        QVERIFY(lowInMix > 3 * lowInChime);
    }
};

QTEST_MAIN(SoundOutputTest)
#include "tst_sound_output.moc"
