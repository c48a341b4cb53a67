#include "tests/sound/control_driver.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <mutex>

namespace soundtest {
namespace {

std::mutex mutex;
std::vector<std::string> logged;
QtMessageHandler next = nullptr;

void record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        const std::scoped_lock lock(mutex);
        logged.push_back(text.toStdString());
    }
    // Called after the lock is released, so a slow handler does not hold up other threads.
    next(type, context, text);
}

}  // namespace

// Runs once, through instance(); a second install would make `next` point to record itself, which
// would then recurse without end.
WarningLog::WarningLog() { next = qInstallMessageHandler(&record); }

WarningLog& WarningLog::instance() {
    static WarningLog log;
    return log;
}

void WarningLog::clear() {
    const std::scoped_lock lock(mutex);
    logged.clear();
}

std::vector<std::string> WarningLog::lines() const {
    const std::scoped_lock lock(mutex);
    return logged;
}
void runCue(mci::MultimediaControl& control, const std::string& fileName) {
    slowestCommandOfCue(control, fileName);
}

double slowestCommandOfCue(mci::MultimediaControl& control, const std::string& fileName) {
    using Control = mci::MultimediaControl;
    control.setProperty(Control::Notify, false);
    control.setProperty(Control::Wait, true);
    control.setProperty(Control::Shareable, false);
    control.setProperty(Control::DeviceType, std::string("WaveAudio"));
    control.setProperty(Control::FileName, fileName);
    double slowest = 0;
    for (const char* command : {"Close", "Open", "Play"}) {
        const auto start = std::chrono::steady_clock::now();
        control.setProperty(Control::Command, std::string(command));
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
    }
    return slowest;
}

}  // namespace soundtest
