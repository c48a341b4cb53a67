// With no sound server to reach, or one that takes the connection and never answers, every cue
// still runs to its end at once, the controls keep the reason, and standard error hears of it in
// one line, however many cues follow.
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include <cstdio>

#include "mci/multimedia_control.h"
#include "tests/sound/control_driver.h"
#include "tests/sound/listening_socket.h"

using mci::MultimediaControl;

// Fires cues at a pair of controls, first with PULSE_SERVER naming a socket that does not exist,
// then with one that listens and stays mute. Both slots clear and then count the same process-wide
// warning log. The second also overwrites PULSE_SERVER for the whole process, so it has to stay
// behind the first: Qt Test runs slots in the order they are declared.
class NoSoundServerTest : public QObject {
    Q_OBJECT

  private slots:
    void cuesRunInSilenceWithOneWarning() {
        QVERIFY2(qEnvironmentVariable("PULSE_SERVER").contains("nowhere"),
                 "run with PULSE_SERVER set to a socket that does not exist");
        QVERIFY(QDir::setCurrent(SOUNDS_DIR));
        MultimediaControl good;
        MultimediaControl bad;
        soundtest::WarningLog& warnings = soundtest::WarningLog::instance();
        warnings.clear();
        QElapsedTimer clock;
        for (int shot = 0; shot < 3; ++shot) {
            clock.start();
            soundtest::runCue(good, "Good.WAV");
            soundtest::runCue(bad, "Bad.WAV");
            QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(good.error(), MultimediaControl::Error::NoOutput);
            QCOMPARE(bad.error(), MultimediaControl::Error::NoOutput);
            QVERIFY(!good.isFeeding() && !bad.isFeeding());
            // Runs the event loop between shots, so a warning that arrives late is still counted
            // below.
            QTest::qWait(20);
        }
        const std::vector<std::string> lines = warnings.lines();
        // Three shots on two controls make six cues, yet one line. On a mismatch QCOMPARE leaves
        // the slot, so lines[0] is not read from an empty list.
        QCOMPARE(lines.size(), std::size_t{1});
        QVERIFY2(lines[0].starts_with("sound: no sound output"), lines[0].c_str());
        std::printf("the one warning: %s\n", lines[0].c_str());
    }

    // A socket that takes connections and never says a word: a hung sound server.
    void muteServerHoldsNothing() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("native").toStdString();
        const int server = soundtest::listeningSocket(path);
        QVERIFY(server >= 0);
        // Must be set before the controls below are made, since a control connects as it is
        // constructed.
        qputenv("PULSE_SERVER", QByteArray("unix:") + path.c_str());

        soundtest::WarningLog& warnings = soundtest::WarningLog::instance();
        warnings.clear();
        QVERIFY(QDir::setCurrent(SOUNDS_DIR));
        QElapsedTimer clock;
        clock.start();
        {
            MultimediaControl good;
            MultimediaControl bad;
            // Making both controls may not wait for the server's answer.
            QVERIFY2(clock.elapsed() < 5, qPrintable(QString::number(clock.elapsed())));
            for (int shot = 0; shot < 5; ++shot) {
                // The slowest single command counts, not the sum: commands of 10, 20 and 5 ms give
                // 20 and pass.
                const double slowest = std::max(soundtest::slowestCommandOfCue(good, "Good.WAV"),
                                                soundtest::slowestCommandOfCue(bad, "Bad.WAV"));
                QVERIFY2(slowest < 25, qPrintable(QString::number(slowest)));
                QCOMPARE(good.error(), MultimediaControl::Error::NoAnswer);
                QCOMPARE(bad.error(), MultimediaControl::Error::NoAnswer);
                QTest::qWait(50);
            }
            // Last statement of the block, so the time checked after it is that of the two
            // destructors alone, with the mute socket still open.
            clock.restart();
        }
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        ::close(server);
        const std::vector<std::string> lines = warnings.lines();
        QCOMPARE(lines.size(), std::size_t{1});
        QVERIFY2(lines[0].find("does not answer") != std::string::npos, lines[0].c_str());
    }
};

QTEST_GUILESS_MAIN(NoSoundServerTest)
#include "tst_no_sound_server.moc"
