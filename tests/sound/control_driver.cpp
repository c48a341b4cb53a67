#include "tests/sound/control_driver.h"

namespace soundtest {
void runCue(mci::MultimediaControl& control, const std::string& fileName) {
    using Control = mci::MultimediaControl;
    control.setProperty(Control::Notify, false);
    control.setProperty(Control::Wait, true);
    control.setProperty(Control::Shareable, false);
    control.setProperty(Control::DeviceType, std::string("WaveAudio"));
    control.setProperty(Control::FileName, fileName);
    control.setProperty(Control::Command, std::string("Close"));
    control.setProperty(Control::Command, std::string("Open"));
    control.setProperty(Control::Command, std::string("Play"));
}

}  // namespace soundtest
