#include "sound/module1.h"

#include <string>

#include "boards/windows.h"
#include "forms/late_bound.h"

namespace Module1 {
namespace {

// Dispatch ids of the multimedia control's properties.
constexpr int DeviceType = 21;
constexpr int FileName = 22;
constexpr int Command = 23;
constexpr int Notify = 24;
constexpr int Wait = 25;
constexpr int Shareable = 26;

// Closes whatever the control had open, opens the file anew and starts it. Every set reaches the
// control afresh through Form1's one instance.
void play(int control, const char* fileName) {
    forms::LateBoundSet(boards::Form1().MMControl(control), Notify, false);
    forms::LateBoundSet(boards::Form1().MMControl(control), Wait, true);
    forms::LateBoundSet(boards::Form1().MMControl(control), Shareable, false);
    forms::LateBoundSet(boards::Form1().MMControl(control), DeviceType, std::string("WaveAudio"));
    forms::LateBoundSet(boards::Form1().MMControl(control), FileName, std::string(fileName));
    forms::LateBoundSet(boards::Form1().MMControl(control), Command, std::string("Close"));
    forms::LateBoundSet(boards::Form1().MMControl(control), Command, std::string("Open"));
    forms::LateBoundSet(boards::Form1().MMControl(control), Command, std::string("Play"));
}

}  // namespace

void PlayGoodSound() { play(1, "Good.WAV"); }
void PlayBadSound() { play(2, "Bad.WAV"); }

}  // namespace Module1
