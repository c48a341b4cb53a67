/*
 * Carries out sound commands that arrive as property sets. Setting a name or flag only stores it;
 * setting Command runs Close, Open or Play on the worker with the stored values, the last two
 * under a deadline. The worker's outcome passes through take, which records the length of an
 * opened file or leaves an error state, with fail giving the warning where one is due. A wrong
 * property, value type, command or device type throws instead.
 */
#include "mci/multimedia_control.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>

#include "mci/control_error.h"
#include "mci/warn_once.h"

namespace mci {
namespace {

// Commands and device names are case-blind, as users of such controls are used to.
bool sameWord(std::string_view a, std::string_view b) {
    // Words of different length do not match: "PLAY" equals "Play", but "Play " does not. The
    // parameters are unsigned because tolower is undefined for a negative char.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string shownPath(const std::string& name) {
    std::error_code error;
    // A relative name is shown in full, since where it leads depends on the working directory; if
    // that lookup fails, the name is shown as given.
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
        // With Wait set to true and then Close, Open and Play in turn, Close uses the flag up and
        // Play returns without waiting for the sound.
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

void MultimediaControl::run(std::string_view command, bool waitForIt) {
    // Cleared before the command is looked at, so an error does not outlive the next command and a
    // Close ends with None.
    error_ = Error::None;
    errorMessage_.clear();
    const auto deadline = AudioWorker::Clock::now() + CommandBound;
    if (sameWord(command, "Close"))
        worker_.close();
    else if (sameWord(command, "Open"))
        open(deadline);
    else if (sameWord(command, "Play"))
        play(deadline, waitForIt);
    else
        throw ControlError("multimedia control: unknown command \"" + std::string(command) +
                           "\" (it takes Close, Open and Play)");
}

void MultimediaControl::open(AudioWorker::Clock::time_point deadline) {
    worker_.close();  // whatever becomes of the open
    if (!sameWord(deviceType_, "WaveAudio"))
        throw ControlError("multimedia control: unknown device type \"" + deviceType_ +
                           "\" (it plays WaveAudio)");
    if (fileName_.empty()) return fail(Error::CannotOpen, "no file name to open");
    take(worker_.open(fileName_, deadline), "Open");
}

void MultimediaControl::play(AudioWorker::Clock::time_point deadline, bool waitForIt) {
    const auto start = AudioWorker::Clock::now();
    take(worker_.play(deadline), "Play");
    if (!waitForIt || error_ != Error::None) return;
    // What is with the server plays out within the buffer's length of the last write.
    worker_.waitUntilFed(start + duration_ + CommandBound);
    // The sound cannot be over before start + duration_, however early the last write came. A 300
    // ms sound fed by 260 ms is waited for until 300 ms plus BufferTime; one fed by 310 ms, until
    // 310 ms plus BufferTime.
    std::this_thread::sleep_until(std::max(start + duration_, AudioWorker::Clock::now()) +
                                  AudioWorker::BufferTime);
}

void MultimediaControl::take(const Outcome& outcome, std::string_view command) {
    switch (outcome.kind) {
        case Outcome::Done:
            if (command == "Open") duration_ = outcome.duration;
            // A sound that started in time ends a stall: the next one is told of again.
            if (command == "Play") warnAgainOf("no answer");
            return;
        case Outcome::CannotOpen:
            return fail(Error::CannotOpen,
                        "cannot play " + shownPath(fileName_) + ": " + outcome.reason);
        case Outcome::NotOpen:
            // The failed open before it has already said why.
            error_ = Error::NotOpen;
            errorMessage_ = outcome.reason;
            return;
        case Outcome::NoOutput:
            // The different reasons share the key "no output", so only the first is printed, while
            // errorMessage_ still takes each new one.
            return fail(Error::NoOutput,
                        "no sound output (" + outcome.reason + "); the game goes on in silence",
                        "no output");
        case Outcome::NoAnswer:
            return fail(Error::NoAnswer,
                        "no sound output (" + outcome.reason + "); the game goes on in silence",
                        "no answer");
        case Outcome::Late:
            // Open names the file, which may itself be what stalls. Both branches share the "no
            // answer" key, so a late Open followed by a late Play warns once.
            if (command == "Open")
                return fail(Error::NoAnswer,
                            "cannot play " + shownPath(fileName_) + ": it does not open in time",
                            "no answer");
            // Past its bound before the worker's own verdict came: the same stall.
            return fail(Error::NoAnswer,
                        "no sound output (the sound server does not answer); the game goes on in "
                        "silence",
                        "no answer");
    }
}

// Without a problem key the whole line serves as one: two files that cannot be opened give two
// warnings, the same failure repeated gives one. errorMessage_ lacks the "sound: " prefix of the
// printed line.
void MultimediaControl::fail(Error error, std::string message, std::string_view problem) {
    error_ = error;
    errorMessage_ = std::move(message);
    const std::string line = "sound: " + errorMessage_;
    warnOnce(problem.empty() ? line : std::string(problem), line);
}

}  // namespace mci
