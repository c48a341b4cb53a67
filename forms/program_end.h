#pragma once

namespace forms {

// Thrown by End to leave every handler at once; the run time's event boundary catches it. It is
// no std::exception, so that nothing meant for errors can take it for one.
struct ProgramEnd {};

}  // namespace forms
