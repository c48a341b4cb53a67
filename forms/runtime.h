#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "forms/form.h"
#include "forms/late_bound.h"
#include "forms/layout.h"
#include "forms/random.h"

namespace forms {

using Handler = void (*)();

// A window class: its stored layout and its handlers. Command handlers left null do nothing.
struct FormClass {
    const FormLayout& layout;
    Handler load;                  // Form_Load
    std::array<Handler, 5> click;  // Command1_Click .. Command5_Click
};

// The one instance of a window class, created with its controls and loaded (Form_Load run) on
// first reference. A reference made while its Form_Load runs reaches the window being loaded.
Form& instance(const FormClass& formClass);

// One property call as the run time sees it, for tests that watch or fail calls.
struct PropertyAccess {
    std::string_view form;
    std::string_view control;
    std::string_view property;  // "Left", "Top", "Visible", "Enabled"
    bool isSet;
    std::variant<float, bool, std::string> value;  // the value set, or the value a get returns
};
using AccessHook = std::function<void(const PropertyAccess&)>;

// The run time of one program run: create it after the QApplication and keep it until the end.
// It owns the windows; tests make one per case and replace its services.
class Runtime {
  public:
    explicit Runtime(std::string programTitle);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();

    // Creates the start-up window, runs its Form_Load and shows it when that returns.
    void startUp(const FormClass& startup);
    // Runs one event's handler; an error or End inside it ends the program. After the end no
    // further handler runs.
    void deliver(Handler handler);

    bool ended() const { return ended_; }
    int exitStatus() const { return exitStatus_; }
    const std::string& programTitle() const { return title_; }

    using MessageBoxService =
        std::function<void(const std::string& prompt, const std::string& caption)>;
    using Terminator = std::function<void(int status)>;
    using OutsideControlFactory =
        std::function<std::unique_ptr<OutsideControl>(std::string_view name)>;

    void setRandomSource(std::unique_ptr<RandomSource> source) { random_ = std::move(source); }
    void setMessageBox(MessageBoxService service) { messageBox_ = std::move(service); }
    void setTerminator(Terminator terminator) { terminator_ = std::move(terminator); }
    void setOutsideControlFactory(OutsideControlFactory factory) { factory_ = std::move(factory); }
    void setAccessHook(AccessHook hook) { hook_ = std::move(hook); }

    // Internals used by forms and services.
    Form& instance(const FormClass& formClass);
    RandomSource& random() { return *random_; }
    void messageBox(const std::string& prompt) const { messageBox_(prompt, title_); }
    std::unique_ptr<OutsideControl> makeOutsideControl(std::string_view name) const;
    void notify(const PropertyAccess& access) const {
        if (hook_) hook_(access);
    }
    bool watched() const { return static_cast<bool>(hook_); }
    void windowClosed();

  private:
    void guarded(const std::function<void()>& work);
    void terminate(int status);

    struct Instance;
    std::string title_;
    std::vector<std::unique_ptr<Instance>> instances_;
    std::unique_ptr<RandomSource> random_;
    MessageBoxService messageBox_;
    Terminator terminator_;
    OutsideControlFactory factory_;
    AccessHook hook_;
    bool ended_ = false;
    int exitStatus_ = 0;
};

}  // namespace forms

namespace forms {

// Windows open at their stored screen places only on X11: on a Wayland session the program runs
// on XWayland unless the user chose a platform through QT_QPA_PLATFORM. Call before QApplication.
void preferX11Platform();

}  // namespace forms
