#pragma once

#include <QGraphicsEffect>

namespace forms {

// Shows a widget of Qt's, with its children, at its window's scale also where that is below 1
// (see full_scale.h): Qt's own painting of the widget, made at the scale's resolution, put in the
// widget's place at full scale. At a scale of 1 and above the widget paints as it would without.
class FullScaleEffect : public QGraphicsEffect {
  public:
    explicit FullScaleEffect(QWidget& widget);

  protected:
    void draw(QPainter* painter) override;

  private:
    QWidget& widget_;
};

}  // namespace forms
