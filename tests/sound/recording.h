#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soundtest {

// The sound server's output as record_sound.sh records it: 48 kHz, 16-bit, stereo, growing.
class Recording {
  public:
    static constexpr int Rate = 48000;
    Recording();  // fails the test when not run by record_sound.sh
    // Frames recorded so far: where what is played now will show up, give or take the
    // recorder's few milliseconds of lag.
    long framesSoFar() const;
    // The left channel from `from` to the end of what is recorded.
    std::vector<std::int16_t> leftFrom(long from) const;

  private:
    std::string path_;
};

// The first and last sample louder than 1% of full scale, if any.
struct Span {
    long first;
    long last;
    long length() const { return last - first + 1; }
};
std::optional<Span> audible(const std::vector<std::int16_t>& samples);

// A wave file decoded whole, left channel, with its sample rate.
struct Decoded {
    std::vector<std::int16_t> left;
    int rate;
};
Decoded decode(const std::string& path);

double milliseconds(long samples, int rate);
// The strength of one frequency in a stretch of samples, relative to a full-scale sine.
double toneLevel(const std::vector<std::int16_t>& samples, long from, long count, double frequency,
                 int rate);

}  // namespace soundtest

namespace soundtest {
// How loud a stretch is below a few hundred hertz, relative to full scale: a 5 ms moving
// average keeps a low thud and all but removes a chime.
double lowBandLevel(const std::vector<std::int16_t>& samples, long from, long count, int rate);
}  // namespace soundtest
