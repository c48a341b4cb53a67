/*
 * Prints a line only when its problem key is new to the process-wide set; the line's wording is
 * not compared.
 */
#include "mci/warn_once.h"

#include <QtGlobal>
#include <mutex>
#include <set>

namespace mci {

void warnOnce(const std::string& problem, const std::string& line) {
    static std::mutex mutex;
    static std::set<std::string> seen;
    const std::scoped_lock lock(mutex);
    if (seen.insert(problem).second) qWarning("%s", line.c_str());
}

}  // namespace mci
