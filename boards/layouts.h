#pragma once

#include "forms/layout.h"

namespace boards {

// The stored layouts of the two board windows.
const forms::FormLayout& form1Layout();
const forms::FormLayout& form2Layout();

}  // namespace boards
