/*
 * Remembers by key which problems have been warned of, so a repeat stays quiet until its key is
 * erased.
 */
#include "mci/warn_once.h"

#include <QtGlobal>
#include <mutex>
#include <set>

namespace mci {

namespace {

std::mutex mutex;
std::set<std::string> seen;  // guarded by mutex

}  // namespace

void warnOnce(const std::string& problem, const std::string& line) {
    const std::scoped_lock lock(mutex);
    // The insert succeeds only for a key not yet held.
    if (seen.insert(problem).second) qWarning("%s", line.c_str());
}

void warnAgainOf(const std::string& problem) {
    const std::scoped_lock lock(mutex);
    seen.erase(problem);
}

}  // namespace mci
