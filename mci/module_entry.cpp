// The entry of the multimedia control's loadable module (see deferred_control.h).
#include "mci/multimedia_control.h"

// A C entry, so that the loader need not know the module's C++ names; the caller takes
// ownership of the control at once.
extern "C" __attribute__((visibility("default"))) forms::OutsideControl*
tolm_make_multimedia_control() {
    return new mci::MultimediaControl();
}
