#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace mci {

// A wave file opened for decoding, read in pieces as 16-bit samples whatever its own encoding
// (8/16/24/32-bit PCM, float, ADPCM, ...), so that a long file never has to be decoded whole.
class WaveFile {
  public:
    struct Failure {
        std::string reason;
    };
    // Opens `path` (relative to the working directory when not absolute) and checks that it is a
    // playable wave file.
    static std::variant<WaveFile, Failure> open(const std::string& path);

    int sampleRate() const { return info_.samplerate; }
    int channels() const { return info_.channels; }
    std::int64_t frames() const { return info_.frames; }

    // Decodes the next frames into `samples` (interleaved; its size a multiple of channels()) and
    // returns how many frames it filled: fewer than asked only at the end of the data.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

  private:
    struct Closer {
        void operator()(SNDFILE* file) const { sf_close(file); }
    };
    WaveFile(std::unique_ptr<SNDFILE, Closer> file, const SF_INFO& info);

    std::unique_ptr<SNDFILE, Closer> file_;
    SF_INFO info_;
    bool floating_ = false;
    std::vector<float> scratch_;
};

}  // namespace mci
