#include "mci/wave_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>

namespace mci {
namespace {

// What a sound server takes: beyond this a file is more likely damaged than meant.
constexpr int MaxChannels = 32;
constexpr int MaxSampleRate = 384000;

bool isWaveContainer(int format) {
    const int major = format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
}

std::string notRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a sound file";
    const char* kind = S_ISFIFO(mode)   ? "a pipe"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "not a file";
    return std::string("not a regular file (") + kind + ")";
}

// Owns a descriptor until libsndfile takes it over.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

}  // namespace

std::variant<WaveFile, WaveFile::Failure> WaveFile::open(const std::string& path) {
    // Opened without blocking and checked on the descriptor itself: a pipe that nobody writes
    // would hold the open (and every read) for ever, and a name checked first and opened after
    // could be swapped in between.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    struct stat status {};
    if (file.fd < 0) {
        const int error = errno;
        if (error == ENOENT) return Failure{"file not found"};
        // A socket cannot be opened at all; say what it is rather than what open says.
        if (error == ENXIO && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return Failure{notRegular(status.st_mode)};
        return Failure{std::strerror(error)};
    }
    if (::fstat(file.fd, &status) != 0) return Failure{std::strerror(errno)};
    if (!S_ISREG(status.st_mode)) return Failure{notRegular(status.st_mode)};
    if (status.st_size == 0) return Failure{"the file is empty"};

    SF_INFO info{};
    // libsndfile closes the descriptor with the file, or at once when it cannot open it.
    std::unique_ptr<SNDFILE, Closer> sound(sf_open_fd(file.release(), SFM_READ, &info, SF_TRUE));
    if (!sound) return Failure{sf_strerror(nullptr)};
    if (!isWaveContainer(info.format)) return Failure{"not a WAV file"};
    if (info.channels < 1 || info.channels > MaxChannels || info.samplerate < 1 ||
        info.samplerate > MaxSampleRate)
        return Failure{"unsupported channel count or sample rate"};
    return WaveFile(std::move(sound), info);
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
