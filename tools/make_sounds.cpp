// Writes the game's two sounds, "Good.WAV" (a bright rising chime for a hit) and "Bad.WAV" (a
// dull low thud for a shot), as 16-bit PCM wave files into the folder given on the command line.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr double Tau = 2 * std::numbers::pi;

using Samples = std::vector<double>;

Samples silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * SampleRate)); }

// Three bell-like notes a fourth and a fifth apart, each struck a little after the one before
// and ringing on under the next.
Samples chime() {
    Samples out = silence(0.42);
    const double notes[] = {1318.5, 1760.0, 2637.0};  // E6, A6, E7
    for (int n = 0; n < 3; ++n) {
        const auto start = static_cast<std::size_t>(n * 0.07 * SampleRate);
        for (std::size_t i = start; i < out.size(); ++i) {
            const double t = static_cast<double>(i - start) / SampleRate;
            const double attack = std::min(1.0, t / 0.004);
            const double ring = std::exp(-t * 9.0);
            const double f = notes[n];
            out[i] +=
                0.3 * attack * ring *
                (std::sin(Tau * f * t) + 0.35 * std::sin(Tau * 2.76 * f * t) * std::exp(-t * 20));
        }
    }
    return out;
}

// A low sine falling in pitch under a short burst of muffled noise, dying away quickly.
Samples thud() {
    Samples out = silence(0.3);
    double phase = 0;
    double noise = 0;
    unsigned seed = 12345;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double f = 45 + 85 * std::exp(-t * 25);
        phase += Tau * f / SampleRate;
        seed = seed * 1103515245u + 12345u;
        const double white = static_cast<double>((seed >> 16) & 0x7fff) / 16384.0 - 1.0;
        noise += 0.05 * (white - noise);  // a crude low-pass: the knock, not a hiss
        const double attack = std::min(1.0, t / 0.003);
        out[i] =
            attack * (0.8 * std::sin(phase) * std::exp(-t * 14) + 1.5 * noise * std::exp(-t * 60));
    }
    return out;
}

bool write(const std::filesystem::path& path, const Samples& samples) {
    SF_INFO info{};
    info.samplerate = SampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        std::fprintf(stderr, "make_sounds: %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    const double peak = std::ranges::max(samples, {}, [](double s) { return std::abs(s); });
    std::vector<short> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [&](double s) {
        return static_cast<short>(std::lround(s / std::abs(peak) * 0.8 * 32767));
    });
    const bool ok = sf_write_short(file, pcm.data(), static_cast<sf_count_t>(pcm.size())) ==
                    static_cast<sf_count_t>(pcm.size());
    sf_close(file);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    return write(folder / "Good.WAV", chime()) && write(folder / "Bad.WAV", thud()) ? 0 : 1;
}
