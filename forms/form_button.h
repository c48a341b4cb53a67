#pragma once

#include <QPushButton>

namespace forms {

// A window's push button, painted at its window's scale also where that is below 1.
class FormButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace forms
