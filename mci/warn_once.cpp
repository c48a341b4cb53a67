#include "mci/warn_once.h"

#include <QtGlobal>
#include <mutex>
#include <set>

namespace mci {

void warnOnce(const std::string& message) {
    static std::mutex mutex;
    static std::set<std::string> seen;
    const std::scoped_lock lock(mutex);
    if (seen.insert(message).second) qWarning("%s", message.c_str());
}

}  // namespace mci
