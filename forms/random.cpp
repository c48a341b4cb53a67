/*
 * Steps a 64-bit counter by a fixed amount and scrambles each value into a draw; the timer enters
 * only through reseed(), so a generator that is never re-seeded gives the same sequence in every
 * run.
 */
#include "forms/random.h"

#include <chrono>

namespace forms {
namespace {

std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The step is odd, so the counter passes through all 2^64 values before it repeats.
constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;

}  // namespace

TimerSeededRandom::TimerSeededRandom(Timer timer)
    : timer_(std::move(timer)), state_(0x5DEECE66Dull) {}

void TimerSeededRandom::reseed() { state_ = mix(state_ ^ mix(timer_() + kGolden)); }

float TimerSeededRandom::draw() {
    state_ += kGolden;
    // The top 24 bits give every float in [0, 1) on a 2^-24 grid, never 1 itself.
    return static_cast<float>(mix(state_) >> 40) * 0x1p-24f;
}

std::uint64_t TimerSeededRandom::systemTimer() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace forms
