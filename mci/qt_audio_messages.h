#pragma once

#include <string>

namespace mci {

// Qt's audio layer tells of trouble with the sound server in lines of its own, some from its own
// thread, and repeats them every few seconds while the server is gone. Once installed, these
// lines are kept back from standard error; the control folds the first into its one warning.
// Every other message passes on as before.
void holdBackQtAudioMessages();
// The first line held back since the last call, or "" when there is none.
std::string takeHeldBackQtAudioMessage();

}  // namespace mci
