#pragma once

#include <string>
#include <variant>

namespace forms {

// The value of a late-bound property set: an automation boolean or a text.
using LateBoundValue = std::variant<bool, std::string>;

// A control from outside the run time, driven only through property sets by dispatch id.
class OutsideControl {
  public:
    virtual ~OutsideControl() = default;
    // Applies one property set. Throws (any std::exception) when the control rejects it.
    virtual void setProperty(int dispatchId, const LateBoundValue& value) = 0;
};

// Sets one property of an outside control; the sets take effect in call order.
void LateBoundSet(OutsideControl& control, int dispatchId, const LateBoundValue& value);

}  // namespace forms
