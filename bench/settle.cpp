/*
 * Drains the event queue, then sends the deferred deletes that processEvents() can leave behind.
 */
#include "bench/settle.h"

#include <QCoreApplication>
#include <QEvent>

namespace bench {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace bench
