#pragma once

#include <QObject>
#include <future>
#include <map>
#include <memory>

#include "forms/late_bound.h"

namespace mci {

// Stands in for the multimedia control while the control's module loads, with libsndfile and
// the sound server's client library behind it: none of them is mapped while the program starts.
// The module loads on a thread of its own a moment after the event loop starts, once the windows
// are up, and the control then connects to the sound server from its worker, so the first sound
// costs what every later one does. Where the module cannot be loaded the game plays
// on in silence, with one warning.
class DeferredControl final : public forms::OutsideControl {
  public:
    DeferredControl();
    ~DeferredControl() override;
    DeferredControl(const DeferredControl&) = delete;
    DeferredControl& operator=(const DeferredControl&) = delete;

    void setProperty(int dispatchId, const forms::LateBoundValue& value) override;

  private:
    void startLoading();
    // The loaded control, waiting for it no longer than a command may take.
    forms::OutsideControl* loaded();

    QObject timerContext_;  // cancels the start of the load when this control goes first
    std::future<std::unique_ptr<forms::OutsideControl>> loading_;
    std::unique_ptr<forms::OutsideControl> control_;
    std::map<int, forms::LateBoundValue> held_;  // property sets made before it was there
    bool waitedOut_ = false;
};

}  // namespace mci
