#include "mci/deferred_control.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTimer>
#include <chrono>

#include "mci/multimedia_control.h"
#include "mci/warn_once.h"

namespace mci {
namespace {

using Make = forms::OutsideControl* (*)();

constexpr std::chrono::milliseconds LoadAfter{100};

// Beside the program in the build tree; where the install puts it relative to the program.
Make loadModule() {
    const QString here = QCoreApplication::applicationDirPath();
    QString reasons;
    for (const QString& dir :
         {here, QDir(here).filePath(QStringLiteral(MCI_MODULE_RELATIVE_DIR))}) {
        static QLibrary module;
        module.setFileName(QDir(dir).filePath(QStringLiteral("tolm-mci")));
        if (module.load()) {
            if (const auto make =
                    reinterpret_cast<Make>(module.resolve("tolm_make_multimedia_control")))
                return make;
        }
        reasons += QStringLiteral("; ") + module.errorString();
    }
    warnOnce("module", "sound: the multimedia control cannot be loaded" + reasons.toStdString() +
                           "; the game goes on in silence");
    return nullptr;
}

// What stands in for the control where its module is missing: it takes every set and plays
// nothing.
class Silent final : public forms::OutsideControl {
  public:
    void setProperty(int, const forms::LateBoundValue&) override {}
};

std::unique_ptr<forms::OutsideControl> makeControl() {
    static const Make make = loadModule();
    if (make) return std::unique_ptr<forms::OutsideControl>(make());
    return std::make_unique<Silent>();
}

}  // namespace

DeferredControl::DeferredControl() {
    // A moment after the event loop starts, when the windows are up and painted: the load then
    // takes nothing from the start-up, and it is done long before a player's first click.
    QTimer::singleShot(LoadAfter, &timerContext_, [this] { startLoading(); });
}

DeferredControl::~DeferredControl() = default;

void DeferredControl::startLoading() {
    if (!loading_.valid()) loading_ = std::async(std::launch::async, makeControl);
}

forms::OutsideControl* DeferredControl::loaded() {
    if (control_) return control_.get();
    startLoading();
    // Once a wait has run out, later sets do not wait again until the control is there.
    const auto wait = waitedOut_ ? std::chrono::milliseconds(0) : MultimediaControl::CommandBound;
    if (loading_.wait_for(wait) != std::future_status::ready) {
        waitedOut_ = true;
        return nullptr;
    }
    control_ = loading_.get();
    for (const auto& [dispatchId, value] : held_) control_->setProperty(dispatchId, value);
    held_.clear();
    return control_.get();
}

void DeferredControl::setProperty(int dispatchId, const forms::LateBoundValue& value) {
    if (forms::OutsideControl* control = loaded()) return control->setProperty(dispatchId, value);
    // Every set but a command only stores a value, which the control takes once it is there.
    if (dispatchId != MultimediaControl::Command) {
        held_.insert_or_assign(dispatchId, value);
        return;
    }
    warnOnce("module slow", "sound: the multimedia control is still loading; the sound is dropped");
}

}  // namespace mci
