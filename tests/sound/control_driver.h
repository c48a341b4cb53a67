#pragma once

#include <string>
#include <vector>

#include "mci/multimedia_control.h"

namespace soundtest {

// Runs the eight property sets a sound cue makes, in the cue's order.
void runCue(mci::MultimediaControl& control, const std::string& fileName);
// Runs a cue as runCue does, and returns how long its slowest command held the caller, in ms.
double slowestCommandOfCue(mci::MultimediaControl& control, const std::string& fileName);

// The warnings and errors written through Qt, from any thread, since the last clear(). The log
// stays installed for the whole test run: take it before the first sound plays, so that it sees
// what the control's own message filter lets through.
class WarningLog {
  public:
    static WarningLog& instance();
    void clear();
    std::vector<std::string> lines() const;

  private:
    WarningLog();
};

}  // namespace soundtest
