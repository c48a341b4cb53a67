#pragma once

#include <string>

namespace mci {

// Writes one warning line to standard error unless the same text was already written by this
// process: a game that keeps failing to play the same file warns about it once.
void warnOnce(const std::string& message);

}  // namespace mci
