/*
 * Creates a window's controls from its stored layout and finds them again by index. The
 * constructor sorts them by kind into three lists, then makes the native window, which reads the
 * same layout. Handlers reach the controls through this object, and the controls come back to it
 * when the native window has to repaint or switch a button.
 */
#include "forms/form.h"

#include <string>

#include "forms/errors.h"
#include "forms/form_window.h"
#include "forms/runtime.h"

namespace forms {
namespace {

template <class Control>
Control& element(const std::vector<std::unique_ptr<Control>>& controls, const char* family,
                 int index) {
    // Indexes count from 1. Zero, negative or too large ones, and gaps that were never filled, are
    // caught before the list is read.
    if (index < 1 || static_cast<size_t>(index) > controls.size() || !controls[index - 1])
        throw Error(std::string("Control '") + family + std::to_string(index) + "' doesn't exist");
    return *controls[index - 1];
}

template <class Control>
void place(std::vector<std::unique_ptr<Control>>& controls, int index,
           std::unique_ptr<Control> control) {
    // Controls need not arrive in index order: Command5 comes first and grows its list to five,
    // with four null entries until the others are placed.
    if (controls.size() < static_cast<size_t>(index)) controls.resize(index);
    controls[index - 1] = std::move(control);
}

}  // namespace

Form::Form(const FormClass& formClass) : class_(formClass) {
    // Lines match none of the tests below and get no object, since they never change.
    for (const ControlLayout& control : formClass.layout.controls) {
        if (const auto* image = std::get_if<ImageLayout>(&control)) {
            place(images_, image->index, std::make_unique<ImageControl>(*this, *image));
        } else if (const auto* button = std::get_if<ButtonLayout>(&control)) {
            place(commands_, button->index, std::make_unique<CommandButton>(*this, *button));
        } else if (const auto* outside = std::get_if<OutsideControlLayout>(&control)) {
            place(outside_, outside->index,
                  Runtime::current().makeOutsideControl("MMControl" +
                                                        std::to_string(outside->index)));
        }
    }
    // Made last, so the images it looks up when painting already exist.
    window_ = std::make_unique<FormWindow>(*this);
}

// Defined here because deleting the window needs the complete FormWindow type, which the header
// only declares.
Form::~Form() = default;

ImageControl& Form::Image(int index) { return element(images_, "Image", index); }
CommandButton& Form::Command(int index) { return element(commands_, "Command", index); }
OutsideControl& Form::MMControl(int index) { return element(outside_, "MMControl", index); }

void Form::Show() { window_->show(); }

const std::string& Form::name() const { return class_.layout.name; }

bool Form::shown() const { return window_->isVisible(); }

void Form::invalidate(float left, float top, int width, int height) {
    // This only schedules a repaint, so several changes made by one handler can be painted
    // together.
    window_->update(toPixels(left), toPixels(top), toPixels(static_cast<float>(width)),
                    toPixels(static_cast<float>(height)));
}

void Form::enabledChanged(const CommandButton& button) { window_->syncEnabled(button); }

}  // namespace forms
