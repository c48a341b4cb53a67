/*
 * Filters the whole application's events to record each top-level window's first paint since a
 * reset, without consuming any event.
 */
#include "bench/paint_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace bench {

PaintWatch::PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }

PaintWatch::~PaintWatch() { QCoreApplication::instance()->removeEventFilter(this); }

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
        !static_cast<QWidget*>(watched)->isWindow() || painted_.contains(watched))
        return false;
    // Inserted before the callback runs, so windowsPainted() already counts this window inside it.
    painted_.insert(watched);
    if (onFirstPaint_) onFirstPaint_();
    return false;
}

}  // namespace bench
