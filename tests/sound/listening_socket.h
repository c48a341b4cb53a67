#pragma once

#include <string>

namespace soundtest {

// A unix socket bound at `path` that listens and is never read: connections to it are taken and
// never answered, as by a hung sound server. Returns its descriptor, or -1.
int listeningSocket(const std::string& path);

}  // namespace soundtest
