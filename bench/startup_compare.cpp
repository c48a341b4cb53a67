// Times the two start-up probes from outside, run after run in turn, so that both see the same
// machine: whole-process wall time, and the peak resident set size each reports at its exit.
// Usage: startup_compare RUNS LABEL FLOOR_PROBE GAME_PROBE
// Prints two rows of the benchmark table (markdown).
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

struct Run {
    double wallMs;
    double rssMib;
};

// Starts the probe with its output on a pipe and stderr discarded; waits for its end.
Run runOnce(const std::string& probe) {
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
        execl(probe.c_str(), probe.c_str(), static_cast<char*>(nullptr));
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
        throw std::runtime_error(probe + " failed (status " + std::to_string(status) + ")");
    const auto at = output.find("peak_rss_kib ");
    if (at == std::string::npos) throw std::runtime_error(probe + " printed no peak_rss_kib");
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            std::strtod(output.c_str() + at + 13, nullptr) / 1024.0};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const char* verdict(double ratio) { return ratio <= kGoalRatio ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char* argv[]) try {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RUNS LABEL FLOOR_PROBE GAME_PROBE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string label = argv[2], floorProbe = argv[3], gameProbe = argv[4];
    for (int i = 0; i < kWarmUpRuns; ++i) runOnce(floorProbe), runOnce(gameProbe);

    std::vector<double> floorWall, floorRss, gameWall, gameRss;
    for (int i = 0; i < runs; ++i) {
        const Run floor = runOnce(floorProbe), game = runOnce(gameProbe);
        floorWall.push_back(floor.wallMs);
        floorRss.push_back(floor.rssMib);
        gameWall.push_back(game.wallMs);
        gameRss.push_back(game.rssMib);
    }
    const double wall = median(gameWall), wallFloor = median(floorWall);
    const double rss = median(gameRss), rssFloor = median(floorRss);
    std::printf(
        "| Start-up to both painted, %s: time | %.1f ms | floor %.1f ms | %.2fx | %s (<= %.1fx) "
        "|\n",
        label.c_str(), wall, wallFloor, wall / wallFloor, verdict(wall / wallFloor), kGoalRatio);
    std::printf(
        "| Start-up to both painted, %s: peak RSS | %.1f MiB | floor %.1f MiB | %.2fx | %s (<= "
        "%.1fx) |\n",
        label.c_str(), rss, rssFloor, rss / rssFloor, verdict(rss / rssFloor), kGoalRatio);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "startup_compare: %s\n", error.what());
    return 1;
}
