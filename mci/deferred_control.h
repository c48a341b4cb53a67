#pragma once

#include <memory>

#include "forms/late_bound.h"

namespace mci {

// Stands in for the multimedia control until the control's first property set, and only then
// loads the control's module, with Qt Multimedia, libsndfile and the sound server's client
// library behind it: none of them is mapped while the program starts. Where the module cannot
// be loaded the game plays on in silence, with one warning.
class DeferredControl final : public forms::OutsideControl {
  public:
    void setProperty(int dispatchId, const forms::LateBoundValue& value) override;

  private:
    std::unique_ptr<forms::OutsideControl> control_;
};

}  // namespace mci
