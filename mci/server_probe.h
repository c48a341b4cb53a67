#pragma once

namespace mci {

// Whether the sound server's socket is known to refuse connections: the server has died or
// stopped. Qt's audio stream waits forever for a server that dies while the stream opens, so
// the device asks this first; where the server lies elsewhere than in a local socket, or the
// socket is not where it is looked for, the answer is false and Qt finds out for itself.
bool soundServerRefuses();

}  // namespace mci
