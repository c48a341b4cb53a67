// Feeds random file contents to the multimedia control's Open and Play, and to the decoder
// behind them, as the game's "Good.WAV" would reach them.
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "mci/multimedia_control.h"
#include "mci/wave_file.h"

namespace {

constexpr char kFile[] = "Fuzz.WAV";

void write(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(kFile, "wb");
    if (!file) std::abort();
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_wave_control";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static mci::MultimediaControl control;

    write(data, size);
    // Decode the whole file, as playing it would in pieces.
    auto opened = mci::WaveFile::open(kFile);
    if (auto* file = std::get_if<mci::WaveFile>(&opened)) {
        std::vector<std::int16_t> samples(512 * std::max(1, file->channels()));
        while (file->read(samples) > 0) {
        }
    }
    control.setProperty(mci::MultimediaControl::DeviceType, std::string("WaveAudio"));
    control.setProperty(mci::MultimediaControl::FileName, std::string(kFile));
    control.setProperty(mci::MultimediaControl::Command, std::string("Close"));
    control.setProperty(mci::MultimediaControl::Command, std::string("Open"));
    control.setProperty(mci::MultimediaControl::Command, std::string("Play"));
    QCoreApplication::processEvents();
    return 0;
}
