#pragma once

#include <sndfile.h>

#include <string>
#include <vector>

namespace soundtest {

// A sine tone written as a sound file with libsndfile, in whatever encoding a case needs.
struct Tone {
    int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    int sampleRate = 48000;
    int channels = 1;
    double seconds = 0.3;
    double frequency = 440;
    double amplitude = 0.5;  // of full scale
};

// Writes the tone to `path`; fails the test when libsndfile refuses.
void writeTone(const std::string& path, const Tone& tone);
// The tone's value at one frame, in 16-bit units, as a perfect decoder gives it.
double toneSample(const Tone& tone, long frame);
// Writes raw bytes, for files that are broken on purpose.
void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);

}  // namespace soundtest
