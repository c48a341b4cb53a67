// The multimedia control: its properties and commands, what it throws, and how it treats files
// it cannot play. Runs beside a private sound server, so a good file really plays.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "mci/control_error.h"
#include "mci/multimedia_control.h"
#include "tests/sound/control_driver.h"
#include "tests/sound/fixtures.h"
#include "tests/sound/listening_socket.h"

using mci::MultimediaControl;
using soundtest::Tone;
using Value = forms::LateBoundValue;

Q_DECLARE_METATYPE(Value)

namespace {

std::string inDir(const QTemporaryDir& dir, const char* name) {
    return dir.filePath(name).toStdString();
}

void set(MultimediaControl& control, int id, const char* text) {
    control.setProperty(id, std::string(text));
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

class MultimediaControlTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::string tone_;  // 0.4 s
    std::string long_;  // 20 s

  private slots:
    void initTestCase() {
        soundtest::WarningLog::instance();
        tone_ = inDir(dir_, "tone.wav");
        long_ = inDir(dir_, "long.wav");
        soundtest::writeTone(tone_, Tone{.seconds = 0.4});
        soundtest::writeTone(long_, Tone{.channels = 2, .seconds = 20});
    }

    void propertiesTakeOneKindOfValue_data() {
        QTest::addColumn<int>("dispatchId");
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("named");
        QTest::newRow("DeviceType, a boolean") << 21 << Value(true) << "DeviceType";
        QTest::newRow("FileName, a boolean") << 22 << Value(false) << "FileName";
        QTest::newRow("Command, a boolean") << 23 << Value(true) << "Command";
        QTest::newRow("Notify, a text") << 24 << Value(std::string("False")) << "Notify";
        QTest::newRow("Wait, a text") << 25 << Value(std::string("True")) << "Wait";
        QTest::newRow("Shareable, a text") << 26 << Value(std::string("")) << "Shareable";
        QTest::newRow("no such property (20)") << 20 << Value(true) << "dispatch id 20";
        QTest::newRow("no such property (27)") << 27 << Value(std::string("x")) << "dispatch id 27";
    }
    void propertiesTakeOneKindOfValue() {
        QFETCH(int, dispatchId);
        QFETCH(Value, value);
        QFETCH(QString, named);
        MultimediaControl control;
        try {
            control.setProperty(dispatchId, value);
            QFAIL("the set was taken");
        } catch (const mci::ControlError& error) {
            QVERIFY2(contains(error.what(), named.toStdString()), error.what());
        }
    }

    // What the control does not know is the caller's mistake and leaves the set as an error.
    void unknownCommandsAndDevicesThrow_data() {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("named");
        QTest::newRow("command Stop") << "WaveAudio"
                                      << "Stop"
                                      << "\"Stop\"";
        QTest::newRow("misspelt command") << "WaveAudio"
                                          << "Opne"
                                          << "\"Opne\"";
        QTest::newRow("empty command") << "WaveAudio"
                                       << ""
                                       << "\"\"";
        QTest::newRow("device CDAudio") << "CDAudio"
                                        << "Open"
                                        << "\"CDAudio\"";
        QTest::newRow("no device type") << ""
                                        << "Open"
                                        << "device type";
    }
    void unknownCommandsAndDevicesThrow() {
        QFETCH(QString, deviceType);
        QFETCH(QString, command);
        QFETCH(QString, named);
        MultimediaControl control;
        set(control, MultimediaControl::DeviceType, qPrintable(deviceType));
        control.setProperty(MultimediaControl::FileName, tone_);
        try {
            set(control, MultimediaControl::Command, qPrintable(command));
            QFAIL("the command was taken");
        } catch (const mci::ControlError& error) {
            QVERIFY2(contains(error.what(), named.toStdString()), error.what());
        }
        QVERIFY(!control.isOpen());
    }

    // A cue's first run closes a control that never opened anything: that is no error.
    void firstCueOnAFreshControlPlays() {
        MultimediaControl control;
        soundtest::WarningLog& warnings = soundtest::WarningLog::instance();
        warnings.clear();
        set(control, MultimediaControl::Command, "Close");
        QCOMPARE(control.error(), MultimediaControl::Error::None);
        soundtest::runCue(control, tone_);
        QCOMPARE(control.error(), MultimediaControl::Error::None);
        QVERIFY(control.isOpen());
        QVERIFY(control.isFeeding());
        QCOMPARE(warnings.lines(), std::vector<std::string>{});
    }

    void commandsAndDeviceTypeAreCaseBlind() {
        MultimediaControl control;
        set(control, MultimediaControl::DeviceType, "waveaudio");
        control.setProperty(MultimediaControl::FileName, tone_);
        set(control, MultimediaControl::Command, "OPEN");
        set(control, MultimediaControl::Command, "play");
        QCOMPARE(control.error(), MultimediaControl::Error::None);
        QVERIFY(control.isFeeding());
        set(control, MultimediaControl::Command, "cLoSe");
        QVERIFY(!control.isOpen());
    }

    // A file that cannot be played: the cue runs to its end in silence, the control keeps the
    // reason, standard error hears of it once, and the next cue plays as if nothing happened.
    void badFilesPlayNothingAndHarmNothing_data() {
        QTest::addColumn<QString>("content");  // "" with isFolder: a folder; null: no file
        QTest::addColumn<bool>("isFolder");
        QTest::addColumn<QString>("reason");
        const std::string wav = [] {
            QTemporaryDir scratch;
            const std::string path = scratch.filePath("x.wav").toStdString();
            soundtest::writeTone(path, Tone{});
            return soundtest::readBytes(path);
        }();
        const auto bytes = [](const std::string& s) {
            return QString::fromLatin1(s.data(), s.size());
        };
        QTest::newRow("missing") << QString() << false << "file not found";
        QTest::newRow("empty") << QString("") << false << "empty";
        QTest::newRow("a folder") << QString("") << true << "folder";
        QTest::newRow("not a WAV (text)") << QString("Just some words, no sound.\n") << false << "";
        QTest::newRow("cut off in its header") << bytes(wav.substr(0, 30)) << false << "";
        // The header of a wave file with no data chunk at all.
        QTest::newRow("no data chunk")
            << bytes(wav.substr(0, 36)).replace(4, 4, "\x1c\0\0\0") << false << "";
        QTest::newRow("not a WAV (AIFF)") << QString() << false << "not a WAV";
        // Opening these could block for ever, or read for ever.
        QTest::newRow("a pipe nobody writes") << QString() << false << "a pipe";
        QTest::newRow("a character device") << QString() << false << "a character device";
        QTest::newRow("a socket") << QString() << false << "a socket";
    }
    void badFilesPlayNothingAndHarmNothing() {
        QFETCH(QString, content);
        QFETCH(bool, isFolder);
        QFETCH(QString, reason);
        QTemporaryDir here;  // a place of its own, so each case is a problem of its own
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here.path()));
        const std::string name = "Good.WAV";
        if (isFolder)
            QVERIFY(QDir(here.path()).mkdir("Good.WAV"));
        else if (QTest::currentDataTag() == QByteArray("not a WAV (AIFF)"))
            soundtest::writeTone(name, Tone{.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16});
        else if (reason == "a pipe")
            QCOMPARE(::mkfifo(name.c_str(), 0600), 0);
        else if (reason == "a character device")
            QCOMPARE(::symlink("/dev/zero", name.c_str()), 0);
        else if (reason == "a socket")
            QVERIFY(soundtest::listeningSocket(here.filePath("Good.WAV").toStdString()) >= 0);
        else if (!content.isNull())
            soundtest::writeBytes(name, content.toLatin1().toStdString());

        MultimediaControl control;
        soundtest::WarningLog& warnings = soundtest::WarningLog::instance();
        warnings.clear();
        for (int run = 0; run < 2; ++run) {
            QVERIFY(soundtest::slowestCommandOfCue(control, name) < 25);
            QVERIFY(!control.isOpen());
        }
        QCOMPARE(control.error(), MultimediaControl::Error::NotOpen);
        const std::vector<std::string> lines = warnings.lines();
        QCOMPARE(lines.size(), std::size_t{1});
        QVERIFY2(contains(lines[0], here.filePath("Good.WAV").toStdString()), lines[0].c_str());
        QVERIFY2(contains(lines[0], reason.toStdString()), lines[0].c_str());

        // The open that failed says so on its own.
        control.setProperty(MultimediaControl::Command, std::string("Open"));
        QCOMPARE(control.error(), MultimediaControl::Error::CannotOpen);
        QVERIFY(contains(control.errorMessage(), reason.toStdString()));

        soundtest::runCue(control, tone_);
        QCOMPARE(control.error(), MultimediaControl::Error::None);
        QVERIFY(control.isFeeding());
        QVERIFY(QDir::setCurrent(previous));
    }

    // Wait holds for the one command after it: the cue sets it before "Close", so its "Play"
    // returns as soon as the sound has started; right before a "Play" it waits the sound out.
    void waitHoldsForTheNextCommandOnly() {
        MultimediaControl control;
        QElapsedTimer clock;
        clock.start();
        soundtest::runCue(control, tone_);
        const qint64 cue = clock.restart();
        QVERIFY2(cue < 100, qPrintable(QString::number(cue)));
        QVERIFY(!control.wait());

        control.setProperty(MultimediaControl::Wait, true);
        set(control, MultimediaControl::Command, "Play");
        const qint64 waited = clock.restart();
        QVERIFY2(waited >= 400 && waited < 1500, qPrintable(QString::number(waited)));
        QVERIFY(!control.isFeeding());

        set(control, MultimediaControl::Command, "Play");
        QVERIFY(clock.elapsed() < 100);
        QVERIFY(control.isFeeding());
    }

    // A long file is handed over in pieces while the board goes on; a cue on the other control
    // neither stops nor restarts it, and a close ends it.
    void longFileStreamsAndControlsAreIndependent() {
        MultimediaControl first;
        MultimediaControl second;
        QElapsedTimer clock;
        clock.start();
        soundtest::runCue(first, long_);
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        QTest::qWait(300);
        soundtest::runCue(second, tone_);
        QTest::qWait(300);
        QVERIFY(first.isFeeding());
        QVERIFY(second.isOpen());
        set(first, MultimediaControl::Command, "Close");
        QVERIFY(!first.isOpen());
        QVERIFY(second.isOpen());
    }

    // A cue must never run the event loop, which would let a click in inside another handler.
    void cuesRunNoEventLoop() {
        MultimediaControl control;
        soundtest::runCue(control, tone_);
        bool delivered = false;
        QMetaObject::invokeMethod(
            this, [&delivered] { delivered = true; }, Qt::QueuedConnection);
        soundtest::runCue(control, tone_);
        soundtest::runCue(control, long_);
        set(control, MultimediaControl::Command, "Close");
        QVERIFY(!delivered);
        QTRY_VERIFY(delivered);
    }

    void playWithNothingOpenIsAnErrorStateOnly() {
        MultimediaControl control;
        soundtest::WarningLog& warnings = soundtest::WarningLog::instance();
        warnings.clear();
        set(control, MultimediaControl::Command, "Play");
        QCOMPARE(control.error(), MultimediaControl::Error::NotOpen);
        QCOMPARE(warnings.lines(), std::vector<std::string>{});
    }
};

QTEST_GUILESS_MAIN(MultimediaControlTest)
#include "tst_multimedia_control.moc"
