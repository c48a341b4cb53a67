#pragma once

namespace mci {

// Whether the sound server is known to be gone or going: its socket refuses connections, or the
// process behind it is being killed. Qt's audio stream waits for ever on a server that dies while
// the stream opens, so the device asks this first. Where the server lies elsewhere than in a
// local socket, or the socket is not where it is looked for, the answer is false and Qt finds
// out for itself.
bool soundServerGone();

}  // namespace mci
