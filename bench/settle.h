#pragma once

namespace bench {

// Runs what the last click or command left queued: repaints, sound feeding, deferred deletes.
void settle();

}  // namespace bench
