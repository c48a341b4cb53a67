/*
 * Holds the changing state of pictures and buttons. A property call is first reported to the
 * current run time; a setter then stores the value and tells the form, so that the screen follows.
 * Layouts are kept by reference and must outlive the controls.
 */
#include "forms/controls.h"

#include <string>

#include "forms/form.h"
#include "forms/runtime.h"

namespace forms {
namespace {

void report(const Form& form, const std::string& control, std::string_view property, bool isSet,
            std::variant<float, bool, std::string> value) {
    const Runtime& runtime = Runtime::current();
    // The record is put together only while the run time is watched, which keeps ordinary property
    // calls cheap.
    if (runtime.watched())
        runtime.notify({form.name(), control, property, isSet, std::move(value)});
}

}  // namespace

ImageControl::ImageControl(Form& form, const ImageLayout& layout)
    : form_(form),
      layout_(layout),
      name_("Image" + std::to_string(layout.index)),
      left_(static_cast<float>(layout.left)),
      top_(static_cast<float>(layout.top)),
      visible_(layout.visible) {}

float ImageControl::Left() const {
    report(form_, name_, "Left", false, left_);
    return left_;
}

float ImageControl::Top() const {
    report(form_, name_, "Top", false, top_);
    return top_;
}

bool ImageControl::Visible() const {
    report(form_, name_, "Visible", false, visible_);
    return visible_;
}

void ImageControl::setLeft(float twips) {
    report(form_, name_, "Left", true, twips);
    const float old = left_;
    left_ = twips;
    moved(old, top_);
}

void ImageControl::setTop(float twips) {
    report(form_, name_, "Top", true, twips);
    const float old = top_;
    top_ = twips;
    moved(left_, old);
}

void ImageControl::setVisible(bool visible) {
    report(form_, name_, "Visible", true, visible);
    const bool changed = visible != visible_;
    visible_ = visible;
    // Setting the value a picture already has is reported but repaints nothing.
    if (changed) form_.invalidate(left_, top_, layout_.width, layout_.height);
}

void ImageControl::moved(float oldLeft, float oldTop) {
    // A hidden picture leaves no trace on the screen, so its moves need no repaint.
    if (!visible_ || (oldLeft == left_ && oldTop == top_)) return;
    // The old rectangle must be repainted too, or the picture would also remain at its former
    // place.
    form_.invalidate(oldLeft, oldTop, layout_.width, layout_.height);
    form_.invalidate(left_, top_, layout_.width, layout_.height);
}

CommandButton::CommandButton(Form& form, const ButtonLayout& layout)
    : form_(form),
      layout_(layout),
      name_("Command" + std::to_string(layout.index)),
      enabled_(layout.enabled) {}

void CommandButton::setEnabled(bool enabled) {
    report(form_, name_, "Enabled", true, enabled);
    enabled_ = enabled;
    // Comes after the store, because the window reads the new state back through enabled().
    form_.enabledChanged(*this);
}

}  // namespace forms
