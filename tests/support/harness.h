#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/late_bound.h"
#include "forms/random.h"
#include "forms/runtime.h"

namespace testing {

// A property call, copied out of the run time's notice.
struct Access {
    std::string form, control, property;
    bool isSet;
    std::variant<float, bool, std::string> value;
    bool operator==(const Access&) const = default;
};

// One late-bound set that reached a recording outside control.
struct LateBound {
    std::string control;
    int dispatchId;
    forms::LateBoundValue value;
    bool operator==(const LateBound&) const = default;
};

// Draws from a script; once it runs out, draws come from a timer-seeded generator.
class ScriptedRandom final : public forms::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<float> draws, int* reseeds, int* drawn);
    void reseed() override;
    float draw() override;

  private:
    std::deque<float> script_;
    int* reseeds_;
    int* drawn_;
    forms::TimerSeededRandom fallback_;
};

// A run time whose message boxes, end and outside controls are recorded instead of shown, so a
// test can drive a whole program run in its own process.
class Harness {
  public:
    Harness();
    ~Harness();

    forms::Runtime& runtime() { return *runtime_; }
    void scriptDraws(std::vector<float> draws);
    void watch();  // start recording property calls
    void failOn(std::string form, std::string control, std::string property);

    std::vector<std::pair<std::string, std::string>> messageBoxes;  // prompt, caption
    std::optional<int> exitStatus;
    std::vector<Access> accesses;
    std::vector<LateBound> lateBound;
    int reseeds = 0;
    int draws = 0;
    // Called while a message box is "open", to see the program's state at that moment.
    std::function<void()> whileMessageBoxOpen;

  private:
    std::unique_ptr<forms::Runtime> runtime_;
    std::optional<Access> failing_;
};

}  // namespace testing
