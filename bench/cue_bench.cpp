// A cue's three commands on the game's multimedia control, each timed alone, to show where a
// shot's time goes. Runs in the folder of the game's sounds.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/settle.h"
#include "mci/multimedia_control.h"

namespace {

using Control = mci::MultimediaControl;

void BM_CueCommand(benchmark::State& state, int timed) {
    Control control;
    control.setProperty(Control::DeviceType, std::string("WaveAudio"));
    control.setProperty(Control::FileName, std::string("Bad.WAV"));
    const std::array<std::string, 3> commands{"Close", "Open", "Play"};
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
            if (i == timed) state.ResumeTiming();
            control.setProperty(Control::Command, commands[i]);
            if (i == timed) state.PauseTiming();
        }
        bench::settle();
        if (control.error() != Control::Error::None) {
            state.SkipWithError(control.errorMessage().c_str());
            break;
        }
        state.ResumeTiming();
    }
}
constexpr int kCues = 2000;
BENCHMARK_CAPTURE(BM_CueCommand, Close, 0)->Iterations(kCues);
BENCHMARK_CAPTURE(BM_CueCommand, Open, 1)->Iterations(kCues);
BENCHMARK_CAPTURE(BM_CueCommand, Play, 2)->Iterations(kCues);

}  // namespace
