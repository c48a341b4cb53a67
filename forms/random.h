#pragma once

#include <cstdint>
#include <functional>

namespace forms {

// Where the run time's random numbers come from; tests substitute their own draws.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual float draw() = 0;  // uniform in [0, 1)
};

// The program's generator. A re-seed mixes the timer value into the current state instead of
// replacing it, so re-seeding within one timer tick still moves the sequence on.
class TimerSeededRandom : public RandomSource {
  public:
    using Timer = std::function<std::uint64_t()>;
    explicit TimerSeededRandom(Timer timer = systemTimer);

    void reseed() override;
    float draw() override;

    static std::uint64_t systemTimer();

  private:
    Timer timer_;
    std::uint64_t state_;
};

}  // namespace forms
