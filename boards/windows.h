#pragma once

#include "forms/form.h"
#include "forms/runtime.h"

namespace boards {

// The window classes of the two boards, and their one instances (created on first reference).
const forms::FormClass& form1Class();
const forms::FormClass& form2Class();
forms::Form& Form1();
forms::Form& Form2();

}  // namespace boards
