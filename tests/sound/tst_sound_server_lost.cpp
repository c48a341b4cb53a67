// The sound server goes away in the middle of a game: the cues go on at once in silence, and
// standard error hears of it in one line, although Qt keeps trying to reconnect meanwhile.
#include <QDir>
#include <QElapsedTimer>
#include <QtTest>
#include <csignal>
#include <fstream>

#include "mci/multimedia_control.h"
#include "tests/sound/control_driver.h"

using mci::MultimediaControl;

class SoundServerLostTest : public QObject {
    Q_OBJECT

  private slots:
    void cuesGoOnInSilenceWithOneWarning() {
        soundtest::WarningLog& warnings = soundtest::WarningLog::instance();
        QVERIFY(QDir::setCurrent(SOUNDS_DIR));
        MultimediaControl good;
        MultimediaControl bad;
        soundtest::runCue(good, "Good.WAV");
        soundtest::runCue(bad, "Bad.WAV");
        QCOMPARE(good.error(), MultimediaControl::Error::None);
        QTest::qWait(100);

        std::ifstream pidFile(qEnvironmentVariable("PULSE_RUNTIME_PATH").toStdString() + "/pid");
        long pid = 0;
        QVERIFY2(pidFile >> pid, "run through sound_server.sh");
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
        // The next cue comes at once, while the server is still going down and before Qt has
        // heard of it: a stream opened then would wait for ever. (One that opens at the very
        // moment the server dies still does; nothing outside Qt can help that.)

        // Qt retries the lost server every few seconds; keep playing across two of its tries.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 7000) {
            QElapsedTimer cue;
            cue.start();
            soundtest::runCue(good, "Good.WAV");
            soundtest::runCue(bad, "Bad.WAV");
            QVERIFY2(cue.elapsed() < 500, qPrintable(QString::number(cue.elapsed())));
            QTest::qWait(200);
        }
        QCOMPARE(good.error(), MultimediaControl::Error::NoOutput);
        const std::vector<std::string> lines = warnings.lines();
        for (const std::string& line : lines) std::printf("warned: %s\n", line.c_str());
        QCOMPARE(lines.size(), std::size_t{1});
        QVERIFY(lines[0].starts_with("sound: no sound output"));
    }
};

QTEST_GUILESS_MAIN(SoundServerLostTest)
#include "tst_sound_server_lost.moc"
