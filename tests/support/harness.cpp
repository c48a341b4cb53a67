/*
 * Replaces a runtime's surroundings with recorders: message boxes, the exit status, late-bound
 * sets and draw counts land in the Harness's public members. The constructor installs these
 * callbacks before a test can start the program; property calls are recorded only after watch or
 * failOn. The callbacks point into the Harness, so it must outlive the runtime.
 */
#include "tests/support/harness.h"

#include <QCoreApplication>

#include "boards/program.h"
#include "forms/errors.h"

namespace testing {
namespace {

class RecordingControl final : public forms::OutsideControl {
  public:
    RecordingControl(std::string name, std::vector<LateBound>& log)
        : name_(std::move(name)), log_(log) {}
    void setProperty(int dispatchId, const forms::LateBoundValue& value) override {
        log_.push_back({name_, dispatchId, value});
    }

  private:
    std::string name_;
    std::vector<LateBound>& log_;
};

}  // namespace

ScriptedRandom::ScriptedRandom(std::vector<float> draws, int* reseeds, int* drawn)
    : script_(draws.begin(), draws.end()), reseeds_(reseeds), drawn_(drawn) {}

// Leaves the script where it stands, so a program that reseeds still gets the remaining scripted
// draws.
void ScriptedRandom::reseed() {
    ++*reseeds_;
    fallback_.reseed();
}

float ScriptedRandom::draw() {
    // Fallback draws count too, so the total can exceed the script's length.
    ++*drawn_;
    if (script_.empty()) return fallback_.draw();
    const float next = script_.front();
    script_.pop_front();
    return next;
}

Harness::Harness() : runtime_(std::make_unique<forms::Runtime>(boards::kProgramTitle)) {
    runtime_->setMessageBox([this](const std::string& prompt, const std::string& caption) {
        messageBoxes.emplace_back(prompt, caption);
        if (whileMessageBoxOpen) whileMessageBoxOpen();
    });
    runtime_->setTerminator([this](int status) { exitStatus = status; });
    runtime_->setOutsideControlFactory([this](std::string_view name) {
        return std::make_unique<RecordingControl>(std::string(name), lateBound);
    });
    scriptDraws({});
}

Harness::~Harness() {
    // Goes first, while the logs and counters its callbacks write to still exist.
    runtime_.reset();
    // As the program does at its end: the closed controls' audio streams go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Harness::scriptDraws(std::vector<float> draws) {
    // Discards whatever was left of the previous script; both counters carry on.
    runtime_->setRandomSource(
        std::make_unique<ScriptedRandom>(std::move(draws), &reseeds, &this->draws));
}

void Harness::watch() {
    runtime_->setAccessHook([this](const forms::PropertyAccess& access) {
        Access copy{std::string(access.form), std::string(access.control),
                    std::string(access.property), access.isSet, access.value};
        // Matches reads and sets alike, and throws before the access is recorded, so a failed call
        // is absent from accesses.
        if (failing_ && failing_->form == copy.form && failing_->control == copy.control &&
            failing_->property == copy.property)
            throw forms::Error("Property call failed: " + copy.control + "." + copy.property);
        accesses.push_back(std::move(copy));
    });
}

void Harness::failOn(std::string form, std::string control, std::string property) {
    failing_ = Access{std::move(form), std::move(control), std::move(property), false, false};
    watch();
}

}  // namespace testing
