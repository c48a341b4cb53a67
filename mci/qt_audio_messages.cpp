/*
 * Puts a filter in front of Qt's message handler that swallows the audio layer's lines and keeps
 * one until it is taken. A single mutex guards both next and held, since messages can arrive on
 * several threads.
 */
#include "mci/qt_audio_messages.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

namespace mci {
namespace {

// How Qt 6's PulseAudio code starts the lines it writes.
constexpr std::array<const char*, 11> QtAudioPrefixes = {
    "PulseAudioService:", "Stream error",  "\"Stream error", "Connection failure",
    "Got a buffer",       "QAudioSink",    "pa_stream",      "No audio device detected",
    "no timing info",     "Failed to get", "QPulseAudio",
};

std::mutex mutex;
QtMessageHandler next = nullptr;
std::string held;  // the first line since the last take

bool fromQtAudio(const QString& message) {
    for (const char* prefix : QtAudioPrefixes)
        if (message.startsWith(QLatin1String(prefix))) return true;
    return false;
}

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    QtMessageHandler passOn = nullptr;
    {
        const std::scoped_lock lock(mutex);
        // Debug and info lines pass on even when their prefix matches.
        if (type != QtDebugMsg && type != QtInfoMsg && fromQtAudio(message)) {
            if (held.empty()) held = message.toStdString();
            return;
        }
        // Copied under the lock but called outside it: a handler that itself logs would come back
        // into filter and deadlock on this non-recursive mutex.
        passOn = next;
    }
    if (passOn != nullptr)
        passOn(type, context, message);
    else
        std::fputs((qFormatLogMessage(type, context, message) + '\n').toLocal8Bit().constData(),
                   stderr);
}

}  // namespace

void holdBackQtAudioMessages() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        // Holding the lock makes a message that reaches filter from another thread right after the
        // install wait until next is set.
        const std::scoped_lock lock(mutex);
        next = qInstallMessageHandler(&filter);
    });
}

std::string takeHeldBackQtAudioMessage() {
    const std::scoped_lock lock(mutex);
    return std::exchange(held, std::string());
}

}  // namespace mci
