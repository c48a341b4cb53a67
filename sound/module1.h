#pragma once

// The game's two sound cues, both played through the hidden multimedia controls of Form1.
namespace Module1 {

void PlayGoodSound();  // the hit sound, "Good.WAV", on MMControl1
void PlayBadSound();   // the shot sound, "Bad.WAV", on MMControl2

}  // namespace Module1
