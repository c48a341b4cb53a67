// Times start-up probes from outside, run after run in turn, so that all see the same machine:
// whole-process wall time, and the peak resident set size each reports at its exit.
// Usage: startup_compare RUNS PLATFORM FLOOR_PROBE NAME=PROBE...
// Prints two rows of the benchmark table (markdown) for each named probe, against the floor; the
// first named probe is the one held to the goal.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kWarmUpRuns = 2;
constexpr double kGoalRatio = 1.2;

struct Probe {
    std::string name, path;
    std::vector<double> wallMs, rssMib;
};

// Runs the probe with its output on a pipe and stderr discarded, and records its figures.
void runOnce(Probe& probe) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execl(probe.path.c_str(), probe.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(probe.path + " failed (status " + std::to_string(status) + ")");
    const auto at = output.find("peak_rss_kib ");
    if (at == std::string::npos) throw std::runtime_error(probe.path + " printed no peak_rss_kib");
    probe.wallMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    probe.rssMib.push_back(std::strtod(output.c_str() + at + 13, nullptr) / 1024.0);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Only the first named probe, the game, is held to the goal; the others are for comparison.
void printRow(const std::string& what, const char* unit, double value, double floor, bool goal) {
    const double ratio = value / floor;
    char verdict[64] = "for comparison";
    if (goal)
        std::snprintf(verdict, sizeof verdict, "%s (<= %.1fx)",
                      ratio <= kGoalRatio ? "met" : "MISSED", kGoalRatio);
    std::printf("| %s | %.1f %s | floor %.1f %s | %.2fx | %s |\n", what.c_str(), value, unit, floor,
                unit, ratio, verdict);
}

}  // namespace

int main(int argc, char* argv[]) try {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s RUNS PLATFORM FLOOR_PROBE NAME=PROBE...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string platform = argv[2];
    std::vector<Probe> probes{{"floor", argv[3], {}, {}}};
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto equals = arg.find('=');
        if (equals == std::string::npos) throw std::runtime_error("not NAME=PROBE: " + arg);
        probes.push_back({arg.substr(0, equals), arg.substr(equals + 1), {}, {}});
    }
    for (int i = 0; i < kWarmUpRuns + runs; ++i)
        for (Probe& probe : probes) runOnce(probe);
    for (Probe& probe : probes) {
        probe.wallMs.erase(probe.wallMs.begin(), probe.wallMs.begin() + kWarmUpRuns);
        probe.rssMib.erase(probe.rssMib.begin(), probe.rssMib.begin() + kWarmUpRuns);
    }

    const Probe& floor = probes.front();
    for (auto probe = probes.begin() + 1; probe != probes.end(); ++probe) {
        const std::string what = "Start-up to both painted, " + platform + ", " + probe->name;
        const bool goal = probe == probes.begin() + 1;
        printRow(what + ": time", "ms", median(probe->wallMs), median(floor.wallMs), goal);
        printRow(what + ": peak RSS", "MiB", median(probe->rssMib), median(floor.rssMib), goal);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "startup_compare: %s\n", error.what());
    return 1;
}
