/*
 * Makes the sound files the tests play and computes the samples they should hold. writeTone takes
 * its values from toneSample, so a decoded file can be compared with the same formula.
 */
#include "tests/sound/fixtures.h"

#include <QtTest>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace soundtest {

double toneSample(const Tone& tone, long frame) {
    const double t = static_cast<double>(frame) / tone.sampleRate;
    return tone.amplitude * 32767.0 * std::sin(2 * std::numbers::pi * tone.frequency * t);
}

void writeTone(const std::string& path, const Tone& tone) {
    SF_INFO info{};
    info.samplerate = tone.sampleRate;
    info.channels = tone.channels;
    info.format = tone.format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    QVERIFY2(file != nullptr, sf_strerror(nullptr));
    const long frames = std::lround(tone.seconds * tone.sampleRate);
    std::vector<double> samples;
    // Every channel gets the same value, scaled to the -1 to 1 range libsndfile expects of
    // doubles. An amplitude of 0.5 peaks at 16383.5, written as just under 0.5.
    for (long frame = 0; frame < frames; ++frame)
        samples.insert(samples.end(), static_cast<std::size_t>(tone.channels),
                       toneSample(tone, frame) / 32768.0);
    sf_writef_double(file, samples.data(), frames);
    QCOMPARE(sf_close(file), 0);
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace soundtest
