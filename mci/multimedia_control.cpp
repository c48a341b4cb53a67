/*
 * Turns property sets into playback: most sets only store a checked value, while a Command set
 * acts at once on the values stored before it. DeviceType and FileName must therefore be set
 * before Open, and Open must succeed before Play has a device to use. Trouble with the file or the
 * output is recorded in error_ and errorMessage_ and warned of through warnOnce, whereas an
 * unknown name or a value of the wrong kind throws ControlError.
 */
#include "mci/multimedia_control.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <type_traits>
#include <variant>

#include "mci/control_error.h"
#include "mci/warn_once.h"

namespace mci {
namespace {

// Commands and device names are case-blind, as users of such controls are used to.
bool sameWord(std::string_view a, std::string_view b) {
    // The unsigned char parameters matter: std::tolower is undefined for a negative char. Lengths
    // must match too, so "Play " with a trailing space is not Play.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string shownPath(const std::string& name) {
    // This overload reports failure through the error code instead of throwing, and the name is
    // then shown as it was given.
    std::error_code error;
    const auto path = std::filesystem::absolute(name, error);
    return error ? name : path.string();
}

// A property's value, which must be of the one kind the property takes.
template <typename Kind>
const Kind& valueOf(int dispatchId, std::string_view property, const forms::LateBoundValue& value) {
    if (const auto* taken = std::get_if<Kind>(&value)) return *taken;
    constexpr bool text = std::is_same_v<Kind, std::string>;
    throw ControlError("multimedia control: " + std::string(property) + " (dispatch id " +
                       std::to_string(dispatchId) + ") takes a " + (text ? "text" : "boolean") +
                       ", not a " + (text ? "boolean" : "text"));
}

}  // namespace

void MultimediaControl::DeferredDelete::operator()(WaveAudioDevice* device) const {
    // The sound ends here, even though the object may live on until the event loop deletes it.
    // With no application there is no loop to rely on, so the device is deleted directly.
    device->stop();
    if (QCoreApplication::instance() != nullptr)
        device->deleteLater();
    else
        delete device;
}

MultimediaControl::MultimediaControl() = default;
MultimediaControl::~MultimediaControl() = default;

void MultimediaControl::setProperty(int dispatchId, const forms::LateBoundValue& value) {
    switch (dispatchId) {
        case DeviceType:
            deviceType_ = valueOf<std::string>(dispatchId, "DeviceType", value);
            return;
        case FileName:
            fileName_ = valueOf<std::string>(dispatchId, "FileName", value);
            return;
        case Command:
            // Wait holds for the one command that follows it.
            run(valueOf<std::string>(dispatchId, "Command", value), std::exchange(wait_, false));
            return;
        case Notify:
            notify_ = valueOf<bool>(dispatchId, "Notify", value);
            return;
        case Wait:
            wait_ = valueOf<bool>(dispatchId, "Wait", value);
            return;
        case Shareable:
            shareable_ = valueOf<bool>(dispatchId, "Shareable", value);
            return;
        default:
            throw ControlError("multimedia control: no property has dispatch id " +
                               std::to_string(dispatchId));
    }
}

// The wait is spent on whichever command comes next: Wait, Open, Play starts the sound and
// returns, whereas Open, Wait, Play blocks until it has played.
void MultimediaControl::run(std::string_view command, bool waitForIt) {
    error_ = Error::None;
    errorMessage_.clear();
    if (sameWord(command, "Close"))
        close();
    else if (sameWord(command, "Open"))
        open();
    else if (sameWord(command, "Play"))
        play(waitForIt);
    else
        throw ControlError("multimedia control: unknown command \"" + std::string(command) +
                           "\" (it takes Close, Open and Play)");
}

void MultimediaControl::close() { device_.reset(); }

void MultimediaControl::open() {
    // Closing comes before the checks, so a failed Open also ends the earlier sound and leaves no
    // device; a Play after it reports NotOpen.
    close();
    if (!sameWord(deviceType_, "WaveAudio"))
        throw ControlError("multimedia control: unknown device type \"" + deviceType_ +
                           "\" (it plays WaveAudio)");
    if (fileName_.empty()) return fail(Error::CannotOpen, "no file name to open");
    auto opened = WaveFile::open(fileName_);
    if (const auto* failure = std::get_if<WaveFile::Failure>(&opened))
        return fail(Error::CannotOpen,
                    "cannot play " + shownPath(fileName_) + ": " + failure->reason);
    device_.reset(new WaveAudioDevice(std::move(std::get<WaveFile>(opened))));
}

void MultimediaControl::play(bool waitForIt) {
    if (device_ == nullptr) {
        // The failed open before it has already said why.
        error_ = Error::NotOpen;
        errorMessage_ = "no device is open";
        return;
    }
    // The fixed key "no output" gives one warning even when the reason differs from play to play;
    // errorMessage_ still holds the latest reason.
    if (const auto reason = device_->play()) return fail(Error::NoOutput, *reason, "no output");
    if (waitForIt) device_->waitUntilPlayed();
}

void MultimediaControl::fail(Error error, std::string message, std::string_view problem) {
    error_ = error;
    errorMessage_ = std::move(message);
    const std::string line = "sound: " + errorMessage_;
    // Without a key the whole line serves as one, so two different unplayable files get a warning
    // each.
    warnOnce(problem.empty() ? line : std::string(problem), line);
}

}  // namespace mci
