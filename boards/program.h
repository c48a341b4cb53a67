#pragma once

namespace boards {

// The program's title: the caption of its message boxes.
inline constexpr char kProgramTitle[] = "TOLMPR~2";

}  // namespace boards
