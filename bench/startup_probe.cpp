#include "bench/startup_probe.h"

#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "bench/paint_watch.h"

namespace bench {
namespace {

constexpr int kWindows = 2;
constexpr int kGiveUpMs = 20000;

long peakRssKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the process holds once its first screen is up: every shared object mapped, its threads
// and its open sockets (each a connection, to the display or to a sound server, say).
void printInventory() {
    std::set<std::string> libraries;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            libraries.insert(line.substr(slash));
    }
    namespace fs = std::filesystem;
    std::set<std::string> threadNames;
    long threads = 0, sockets = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        ++threads;
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        threadNames.insert(name);
    }
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(fd.path(), error).string().starts_with("socket:")) ++sockets;
    }
    std::printf("threads %ld\nsockets %ld\n", threads, sockets);
    for (const auto& name : threadNames) std::printf("thread %s\n", name.c_str());
    for (const auto& library : libraries) std::printf("library %s\n", library.c_str());
}

}  // namespace

StartupProbe::StartupProbe()
    : watch_(std::make_unique<PaintWatch>()),
      inventory_(qEnvironmentVariableIsSet("BENCH_INVENTORY")) {
    watch_->onFirstPaint([this] {
        if (watch_->windowsPainted() < kWindows) return;
        if (inventory_) printInventory();
        // Queued, so that the paint under way still reaches the screen.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
}

StartupProbe::~StartupProbe() = default;

int StartupProbe::exec() {
    QTimer::singleShot(kGiveUpMs, qApp, [] {
        std::fprintf(stderr, "start-up probe: the windows did not both paint\n");
        QCoreApplication::exit(2);
    });
    const int status = QApplication::exec();
    std::printf("peak_rss_kib %ld\n", peakRssKib());
    std::fflush(stdout);
    return status;
}

}  // namespace bench
