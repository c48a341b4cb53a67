#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <thread>
#include <vector>

namespace mci {

// While it lives, keeps the messages Qt writes from this thread instead of printing them, so that
// Qt's own lines about a missing sound server fold into the one warning the control gives.
// Messages from other threads pass through untouched. Captures nest: the inner one keeps what
// comes while it lives.
class QtMessageCapture {
  public:
    QtMessageCapture();
    ~QtMessageCapture();
    QtMessageCapture(const QtMessageCapture&) = delete;
    QtMessageCapture& operator=(const QtMessageCapture&) = delete;

    // The captured messages, one by one and joined by "; ".
    std::vector<std::string> messages() const;
    std::string text() const;
    // Prints the captured messages after all, as Qt would have.
    void replay();

  private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler previous_;
    QtMessageCapture* outer_;
    std::thread::id thread_;
    struct Held {
        QtMsgType type;
        QString message;
    };
    std::vector<Held> held_;
};

}  // namespace mci
