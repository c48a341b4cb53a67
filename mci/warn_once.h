#pragma once

#include <string>

namespace mci {

// Writes one warning line to standard error unless this process has already warned of the same
// problem: a game that keeps failing to play the same file, or to reach the sound server, says
// so once.
void warnOnce(const std::string& problem, const std::string& line);
// For a problem that comes and goes, such as a stalled sound server: once it is over, the next
// time it comes is told of again.
void warnAgainOf(const std::string& problem);

}  // namespace mci
