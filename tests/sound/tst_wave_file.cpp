// Decoding: every common kind of wave file comes out as the 16-bit samples it holds, read in
// pieces as the player streams it.
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <variant>

#include "mci/wave_file.h"
#include "tests/sound/fixtures.h"

using soundtest::Tone;

class WaveFileTest : public QObject {
    Q_OBJECT

  private slots:
    void decodesCommonFlavours_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<double>("rmsErrorLimit");  // in 16-bit units
        const int wav = SF_FORMAT_WAV;
        QTest::newRow("8-bit PCM") << (wav | SF_FORMAT_PCM_U8) << 1 << 22050 << 160.0;
        QTest::newRow("16-bit PCM") << (wav | SF_FORMAT_PCM_16) << 1 << 44100 << 1.0;
        QTest::newRow("16-bit PCM stereo, 8 kHz") << (wav | SF_FORMAT_PCM_16) << 2 << 8000 << 1.0;
        QTest::newRow("24-bit PCM") << (wav | SF_FORMAT_PCM_24) << 2 << 48000 << 1.0;
        QTest::newRow("32-bit PCM") << (wav | SF_FORMAT_PCM_32) << 1 << 96000 << 1.0;
        // Floats read as 16-bit without scaling come out as -1, 0 and 1: silence.
        QTest::newRow("32-bit float") << (wav | SF_FORMAT_FLOAT) << 1 << 44100 << 1.0;
        QTest::newRow("64-bit float") << (wav | SF_FORMAT_DOUBLE) << 2 << 44100 << 1.0;
        QTest::newRow("IMA ADPCM") << (wav | SF_FORMAT_IMA_ADPCM) << 1 << 22050 << 400.0;
        QTest::newRow("MS ADPCM") << (wav | SF_FORMAT_MS_ADPCM) << 2 << 22050 << 400.0;
        QTest::newRow("extensible header")
            << (SF_FORMAT_WAVEX | SF_FORMAT_PCM_16) << 2 << 44100 << 1.0;
    }
    void decodesCommonFlavours() {
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(int, sampleRate);
        QFETCH(double, rmsErrorLimit);
        QTemporaryDir dir;
        const std::string path = dir.filePath("tone.wav").toStdString();
        const Tone tone{format, sampleRate, channels, 0.25, 440, 0.5};
        soundtest::writeTone(path, tone);

        auto opened = mci::WaveFile::open(path);
        QVERIFY(std::holds_alternative<mci::WaveFile>(opened));
        auto& file = std::get<mci::WaveFile>(opened);
        QCOMPARE(file.sampleRate(), sampleRate);
        QCOMPARE(file.channels(), channels);
        const long expectedFrames = std::lround(tone.seconds * sampleRate);
        QVERIFY(file.frames() >= expectedFrames);

        // Pieces of an odd size, as the player asks for whatever the server has room for.
        std::vector<std::int16_t> piece(997 * static_cast<std::size_t>(channels));
        long frame = 0;
        double squaredError = 0;
        double squaredSignal = 0;
        for (std::size_t got; (got = file.read(piece)) > 0;) {
            for (std::size_t i = 0; i < got; ++i, ++frame) {
                if (frame >= expectedFrames) continue;  // ADPCM pads its last block
                const double want = soundtest::toneSample(tone, frame);
                for (int c = 0; c < channels; ++c) {
                    const double error = piece[i * channels + c] - want;
                    squaredError += error * error;
                    squaredSignal += want * want;
                }
            }
        }
        QCOMPARE(frame, static_cast<long>(file.frames()));
        const double samples = static_cast<double>(expectedFrames) * channels;
        const double rmsError = std::sqrt(squaredError / samples);
        QVERIFY2(rmsError <= rmsErrorLimit, qPrintable(QString::number(rmsError)));
        QVERIFY(std::sqrt(squaredSignal / samples) > 10000);  // the tone is really there

        // A second play starts from the beginning again.
        file.rewind();
        QCOMPARE(file.read(piece), std::size_t{997});
    }

    // A file cut off in its data opens and yields what it holds, without waiting for the rest.
    void fileCutShortInItsDataPlaysWhatItHolds() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("cut.wav").toStdString();
        soundtest::writeTone(path, Tone{});
        const std::string whole = soundtest::readBytes(path);
        soundtest::writeBytes(path, whole.substr(0, 44 + 2 * 5000));

        auto opened = mci::WaveFile::open(path);
        QVERIFY(std::holds_alternative<mci::WaveFile>(opened));
        auto& file = std::get<mci::WaveFile>(opened);
        std::vector<std::int16_t> all(20000);
        QCOMPARE(file.read(all), std::size_t{5000});
        QCOMPARE(file.read(all), std::size_t{0});
    }
};

QTEST_GUILESS_MAIN(WaveFileTest)
#include "tst_wave_file.moc"
