#pragma once

#include <string>

#include "forms/layout.h"

namespace forms {

class Form;

// A lightweight picture control, painted by its window. Left and Top are single-precision twips.
class ImageControl {
  public:
    ImageControl(Form& form, const ImageLayout& layout);
    ImageControl(const ImageControl&) = delete;
    ImageControl& operator=(const ImageControl&) = delete;

    float Left() const;
    void setLeft(float twips);
    float Top() const;
    void setTop(float twips);
    bool Visible() const;
    void setVisible(bool visible);

    const std::string& name() const { return name_; }
    const ImageLayout& stored() const { return layout_; }
    // The current state, read without counting as a property call (painting, tests).
    float left() const { return left_; }
    float top() const { return top_; }
    bool visible() const { return visible_; }

  private:
    void moved(float oldLeft, float oldTop);

    Form& form_;
    const ImageLayout& layout_;
    std::string name_;
    float left_;
    float top_;
    bool visible_;
};

// A push button showing a picture; a disabled one delivers no click.
class CommandButton {
  public:
    CommandButton(Form& form, const ButtonLayout& layout);
    CommandButton(const CommandButton&) = delete;
    CommandButton& operator=(const CommandButton&) = delete;

    void setEnabled(bool enabled);

    const std::string& name() const { return name_; }
    const ButtonLayout& stored() const { return layout_; }
    bool enabled() const { return enabled_; }

  private:
    Form& form_;
    const ButtonLayout& layout_;
    std::string name_;
    bool enabled_;
};

}  // namespace forms
