#pragma once

#include <string>

#include "mci/multimedia_control.h"

namespace soundtest {

// Runs the eight property sets a sound cue makes, in the cue's order.
void runCue(mci::MultimediaControl& control, const std::string& fileName);

}  // namespace soundtest
