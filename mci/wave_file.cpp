#include "mci/wave_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace mci {
namespace {

// What a sound server takes: beyond this a file is more likely damaged than meant.
constexpr int MaxChannels = 32;
constexpr int MaxSampleRate = 384000;

bool isWaveContainer(int format) {
    const int major = format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
}

}  // namespace

std::variant<WaveFile, WaveFile::Failure> WaveFile::open(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) return Failure{"file not found"};
    if (std::filesystem::is_directory(status)) return Failure{"a folder, not a sound file"};
    if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(path, error) == 0)
        return Failure{"the file is empty"};

    SF_INFO info{};
    std::unique_ptr<SNDFILE, Closer> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) return Failure{sf_strerror(nullptr)};
    if (!isWaveContainer(info.format)) return Failure{"not a WAV file"};
    if (info.channels < 1 || info.channels > MaxChannels || info.samplerate < 1 ||
        info.samplerate > MaxSampleRate)
        return Failure{"unsupported channel count or sample rate"};
    return WaveFile(std::move(file), info);
}

WaveFile::WaveFile(std::unique_ptr<SNDFILE, Closer> file, const SF_INFO& info)
    : file_(std::move(file)), info_(info) {
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    floating_ = subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE;
}

std::size_t WaveFile::read(std::span<std::int16_t> samples) {
    const auto wanted = static_cast<sf_count_t>(samples.size()) / info_.channels;
    if (!floating_) {
        const sf_count_t got = sf_readf_short(file_.get(), samples.data(), wanted);
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    // Float samples read straight as 16-bit come out as -1, 0 and 1, silence; libsndfile's own
    // scaling for that stretches every file to its peak, making quiet files loud. Converting
    // here keeps the level the file was made with, clipping what lies beyond full scale.
    scratch_.resize(samples.size());
    const sf_count_t got = sf_readf_float(file_.get(), scratch_.data(), wanted);
    if (got <= 0) return 0;
    const auto count = static_cast<std::size_t>(got * info_.channels);
    std::transform(scratch_.begin(), scratch_.begin() + static_cast<std::ptrdiff_t>(count),
                   samples.begin(), [](float sample) {
                       return static_cast<std::int16_t>(
                           std::lround(std::clamp(sample * 32768.0f, -32768.0f, 32767.0f)));
                   });
    return static_cast<std::size_t>(got);
}

void WaveFile::rewind() { sf_seek(file_.get(), 0, SEEK_SET); }

}  // namespace mci
