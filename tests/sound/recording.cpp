/*
 * Reads the growing raw recording and measures the sound in it. A position from framesSoFar serves
 * later as the start for leftFrom, whose samples go to audible to find a sound's bounds and to the
 * level functions to judge its content. decode gives a wave file's left channel in the same form,
 * so both can be measured alike.
 */
#include "tests/sound/recording.h"

#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <variant>

#include "mci/wave_file.h"

namespace soundtest {
namespace {

constexpr int Channels = 2;
constexpr int Threshold = 328;  // 1% of full scale

}  // namespace

Recording::Recording() {
    const char* path = std::getenv("SOUND_TEST_RECORDING");
    if (path == nullptr) qFatal("run this test through record_sound.sh");
    path_ = path;
}

long Recording::framesSoFar() const {
    // A frame takes 4 bytes, so 192000 bytes are 48000 frames, or one second. The division drops a
    // frame still being written.
    return static_cast<long>(std::filesystem::file_size(path_) / (Channels * 2));
}

std::vector<std::int16_t> Recording::leftFrom(long from) const {
    std::ifstream in(path_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from) * Channels * 2);
    std::vector<std::int16_t> left;
    std::int16_t frame[Channels];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) left.push_back(frame[0]);
    return left;
}

std::optional<Span> audible(const std::vector<std::int16_t>& samples) {
    std::optional<Span> span;
    for (long i = 0; i < static_cast<long>(samples.size()); ++i) {
        // Quiet samples are skipped without ending the span, so pauses inside a sound count
        // towards its length.
        if (std::abs(samples[static_cast<std::size_t>(i)]) < Threshold) continue;
        if (!span) span = Span{i, i};
        span->last = i;
    }
    return span;
}

Decoded decode(const std::string& path) {
    auto opened = mci::WaveFile::open(path);
    if (!std::holds_alternative<mci::WaveFile>(opened)) qFatal("cannot decode %s", path.c_str());
    auto& file = std::get<mci::WaveFile>(opened);
    std::vector<std::int16_t> all(static_cast<std::size_t>(file.frames() * file.channels()));
    // read counts frames, not samples; the resize cuts off what a short read left unfilled.
    all.resize(file.read(all) * static_cast<std::size_t>(file.channels()));
    Decoded decoded{{}, file.sampleRate()};
    for (std::size_t i = 0; i < all.size(); i += static_cast<std::size_t>(file.channels()))
        decoded.left.push_back(all[i]);
    return decoded;
}

double milliseconds(long samples, int rate) { return 1000.0 * samples / rate; }

// Correlates the stretch with a cosine and a sine, so the tone's phase does not matter. The result
// is exact for whole cycles: 1200 samples at 48 kHz hold 11 cycles of 440 Hz. The caller keeps
// from + count within the samples.
double toneLevel(const std::vector<std::int16_t>& samples, long from, long count, double frequency,
                 int rate) {
    double re = 0;
    double im = 0;
    for (long i = 0; i < count; ++i) {
        const double x = samples[static_cast<std::size_t>(from + i)] / 32768.0;
        const double phase = 2 * std::numbers::pi * frequency * i / rate;
        re += x * std::cos(phase);
        im += x * std::sin(phase);
    }
    // A sine of amplitude A sums to A * count / 2, hence the factor 2.
    return 2 * std::hypot(re, im) / static_cast<double>(count);
}

}  // namespace soundtest

namespace soundtest {

double lowBandLevel(const std::vector<std::int16_t>& samples, long from, long count, int rate) {
    // 240 samples at 48 kHz.
    const long window = rate / 200;
    double sum = 0;
    double squares = 0;
    for (long i = from; i < from + count; ++i) {
        sum += samples[static_cast<std::size_t>(i)];
        // The running sum drops the sample that leaves the window. Until the window has filled,
        // the sum is still divided by its full length, so the average rises from near zero and
        // nothing before `from` counts.
        if (i - window >= from) sum -= samples[static_cast<std::size_t>(i - window)];
        const double average = sum / static_cast<double>(window) / 32768.0;
        squares += average * average;
    }
    return std::sqrt(squares / static_cast<double>(count));
}

}  // namespace soundtest
