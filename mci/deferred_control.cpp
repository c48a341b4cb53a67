#include "mci/deferred_control.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "mci/warn_once.h"

namespace mci {
namespace {

using Make = forms::OutsideControl* (*)();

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

}  // namespace

void DeferredControl::setProperty(int dispatchId, const forms::LateBoundValue& value) {
    if (!control_) {
        static const Make make = loadModule();
        control_.reset(make ? make() : new Silent);
    }
    control_->setProperty(dispatchId, value);
}

}  // namespace mci
