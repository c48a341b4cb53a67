#pragma once

#include <QObject>
#include <QSet>
#include <functional>

namespace bench {

// Notes which top-level windows have received a paint event since the last reset. It watches the
// whole application, so it sees windows that are created after it.
class PaintWatch final : public QObject {
  public:
    PaintWatch();
    ~PaintWatch() override;

    void reset() { painted_.clear(); }
    qsizetype windowsPainted() const { return painted_.size(); }
    bool painted(const QObject* window) const { return painted_.contains(window); }
    // Called when a window paints for the first time since the last reset.
    void onFirstPaint(std::function<void()> callback) { onFirstPaint_ = std::move(callback); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QSet<const QObject*> painted_;
    std::function<void()> onFirstPaint_;
};

}  // namespace bench
