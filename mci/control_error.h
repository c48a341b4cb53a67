#pragma once

#include <stdexcept>

namespace mci {

// A command, device type, property or value that the multimedia control does not take. It is the
// caller's mistake rather than the sound file's, so it leaves the property set as an exception.
class ControlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace mci
