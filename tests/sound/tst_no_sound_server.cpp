// With no sound server to reach, every cue still runs to its end at once, the controls keep the
// reason, and standard error hears of it in one line, however many cues follow.
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "mci/multimedia_control.h"
#include "tests/sound/control_driver.h"

using mci::MultimediaControl;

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
            QTest::qWait(20);
        }
        const std::vector<std::string> lines = warnings.lines();
        QCOMPARE(lines.size(), std::size_t{1});
        QVERIFY2(lines[0].starts_with("sound: no sound output"), lines[0].c_str());
        std::printf("the one warning: %s\n", lines[0].c_str());
    }
};

QTEST_GUILESS_MAIN(NoSoundServerTest)
#include "tst_no_sound_server.moc"
