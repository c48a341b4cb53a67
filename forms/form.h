#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/late_bound.h"
#include "forms/layout.h"

namespace forms {

struct FormClass;
class FormWindow;

// One window built from its stored layout, with all its controls. Reach it through its class's
// one instance (forms::instance); handlers address controls by name and index.
class Form {
  public:
    explicit Form(const FormClass& formClass);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    ImageControl& Image(int index);
    CommandButton& Command(int index);
    OutsideControl& MMControl(int index);

    // Makes the window visible, modeless and without an owner.
    void Show();

    const std::string& name() const;
    const FormClass& formClass() const { return class_; }
    bool shown() const;

    // Run time internals: the control without a property call, repainting, the native window.
    const ImageControl& imageAt(int index) const { return *images_.at(index - 1); }
    void invalidate(float left, float top, int width, int height);
    void enabledChanged(const CommandButton& button);
    FormWindow& window() const { return *window_; }

  private:
    const FormClass& class_;
    std::vector<std::unique_ptr<ImageControl>> images_;     // by index - 1
    std::vector<std::unique_ptr<CommandButton>> commands_;  // by index - 1
    std::vector<std::unique_ptr<OutsideControl>> outside_;  // by index - 1
    std::unique_ptr<FormWindow> window_;
};

}  // namespace forms
