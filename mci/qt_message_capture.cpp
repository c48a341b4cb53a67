/*
 * Keeps the captures as a stack: active is the innermost, and outer_ links each to the one it
 * replaced. Qt's handler receives no object, so handle finds its capture through active. Captures
 * must be destroyed in reverse order of construction, since each puts back what it found.
 */
#include "mci/qt_message_capture.h"

#include <atomic>

namespace mci {
namespace {

std::atomic<QtMessageCapture*> active{nullptr};

}  // namespace

QtMessageCapture::QtMessageCapture()
    : outer_(active.exchange(this)), thread_(std::this_thread::get_id()) {
    previous_ = qInstallMessageHandler(&QtMessageCapture::handle);
}

QtMessageCapture::~QtMessageCapture() {
    qInstallMessageHandler(previous_);
    active = outer_;
}

void QtMessageCapture::handle(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    QtMessageCapture* const capture = active;
    if (capture == nullptr) return;
    if (std::this_thread::get_id() != capture->thread_) {
        // An inner capture's previous_ is handle itself, and calling that would recurse without
        // end; only the outermost one holds the handler from before.
        const QtMessageCapture* outermost = capture;
        while (outermost->outer_ != nullptr) outermost = outermost->outer_;
        outermost->previous_(type, context, message);
        return;
    }
    capture->held_.push_back({type, message});
}

std::vector<std::string> QtMessageCapture::messages() const {
    std::vector<std::string> out;
    for (const Held& held : held_) out.push_back(held.message.toStdString());
    return out;
}

std::string QtMessageCapture::text() const {
    std::string joined;
    for (const std::string& message : messages()) joined += (joined.empty() ? "" : "; ") + message;
    return joined;
}

void QtMessageCapture::replay() {
    // Held keeps just type and text, so replayed lines carry no source position.
    const QMessageLogContext context;
    for (const Held& held : held_) {
        // Under an outer capture nothing is printed yet; the lines move outward.
        if (outer_ != nullptr)
            outer_->held_.push_back(held);
        else
            previous_(held.type, context, held.message);
    }
    held_.clear();
}

}  // namespace mci
