#pragma once

#include <QWidget>
#include <vector>

class QPushButton;

namespace forms {

class Form;
class CommandButton;

// The native window of a Form: paints the lightweight controls (images, lines) in stacking
// order and carries the buttons as real push buttons.
class FormWindow : public QWidget {
  public:
    explicit FormWindow(Form& form);

    QPushButton& button(int index) const { return *buttons_.at(index - 1); }
    void syncEnabled(const CommandButton& button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    Form& form_;
    std::vector<QPushButton*> buttons_;  // by index - 1; owned as children
};

// Twips to logical pixels (15 twips a pixel).
int toPixels(float twips);

}  // namespace forms
