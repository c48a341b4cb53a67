/*
 * Creates each form on first reference and runs start-up and handlers behind one boundary, where
 * anything thrown ends the program. Start-up and clicks pass through guarded, which reports errors
 * before it calls terminate; closing a window calls terminate directly. The first terminate fixes
 * the exit status, and later clicks are dropped.
 */
#include "forms/runtime.h"

#include <QCoreApplication>
#include <cstdio>

#include "forms/errors.h"
#include "forms/message_box.h"
#include "forms/program_end.h"

namespace forms {
namespace {

Runtime* currentRuntime = nullptr;

}  // namespace

struct Runtime::Instance {
    const FormClass* formClass;
    std::unique_ptr<Form> form;
};

Runtime::Runtime(std::string programTitle)
    : title_(std::move(programTitle)),
      random_(std::make_unique<TimerSeededRandom>()),
      messageBox_(showMessageBox),
      terminator_([](int status) { QCoreApplication::exit(status); }) {
    // A throw here leaves the first runtime registered, since the destructor of a half-built
    // object does not run.
    if (currentRuntime) throw std::logic_error("a forms::Runtime already exists");
    currentRuntime = this;
}

Runtime::~Runtime() {
    // The forms go first, while current() still answers for code that runs as they are destroyed.
    instances_.clear();
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (!currentRuntime) throw std::logic_error("no forms::Runtime exists");
    return *currentRuntime;
}

Form& Runtime::instance(const FormClass& formClass) {
    for (const auto& existing : instances_)
        if (existing->formClass == &formClass) return *existing->form;
    // Registered before Form_Load runs, so that references made while it runs reach this window.
    auto& created = instances_.emplace_back(
        std::make_unique<Instance>(Instance{&formClass, std::make_unique<Form>(formClass)}));
    // Taken before the load, which may add another form to instances_: the Form stays put on the
    // heap even if the container moves its pointers.
    Form& form = *created->form;
    if (formClass.load) formClass.load();
    return form;
}

Form& instance(const FormClass& formClass) { return Runtime::current().instance(formClass); }

void Runtime::startUp(const FormClass& startup) {
    guarded([&] { instance(startup).Show(); });
}

void Runtime::deliver(Handler handler) {
    if (!ended_) guarded(handler);
}

void Runtime::guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const ProgramEnd&) {
        terminate(0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: run-time error: %s\n", title_.c_str(), error.what());
        messageBox_(error.what(), title_);
        terminate(1);
    } catch (...) {
        std::fprintf(stderr, "%s: run-time error: unknown error\n", title_.c_str());
        messageBox_("Unknown error", title_);
        terminate(1);
    }
}

void Runtime::terminate(int status) {
    // After an error has ended the program with 1, a window closing cannot turn the status into 0.
    if (ended_) return;
    ended_ = true;
    // Kept as well as passed on, because QCoreApplication::exit has no effect before the event
    // loop runs.
    exitStatus_ = status;
    std::fflush(stdout);
    std::fflush(stderr);
    terminator_(status);
}

// The game handles no close event; closing either board window ends the whole program.
void Runtime::windowClosed() { terminate(0); }

namespace {

// Stands in where the program supplies no outside control: every property set is an error.
class MissingControl final : public OutsideControl {
  public:
    explicit MissingControl(std::string_view name) : name_(name) {}
    void setProperty(int, const LateBoundValue&) override {
        throw Error("Control '" + name_ + "' is not available");
    }

  private:
    std::string name_;
};

}  // namespace

std::unique_ptr<OutsideControl> Runtime::makeOutsideControl(std::string_view name) const {
    if (!factory_) return std::make_unique<MissingControl>(name);
    return factory_(name);
}

}  // namespace forms

namespace forms {

void preferX11Platform() {
    // A platform the user chose stands. QApplication reads the variable when constructed, so a
    // later call would change nothing.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace forms
