#pragma once

#include <string>

namespace forms {

// The run time's message box: the prompt and one OK button, no icon, modal to the whole program,
// fixed in size and wide enough for a title bar to show its whole caption. Return and Escape
// close it as OK does. Returns when it is closed.
void showMessageBox(const std::string& prompt, const std::string& caption);

}  // namespace forms
