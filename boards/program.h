#pragma once

#include <functional>

namespace boards {

// The program's title: the caption of its message boxes.
inline constexpr char kProgramTitle[] = "TOLMPR~2";

// Gives the application the program's identity, starts the game and runs `exec`, the event loop,
// unless the start-up has already ended the program. Returns the exit status. Call it with a
// QApplication in place.
int play(const std::function<int()>& exec);

}  // namespace boards
