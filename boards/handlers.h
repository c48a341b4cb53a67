#pragma once

#include "forms/form.h"

// The handlers of a board window, written once for both windows. `own` reaches the window whose
// event it is, `other` the other board; each call reaches that window's one instance anew.
namespace boards {

using FormRef = forms::Form& (*)();

void Form_Load(FormRef own);
void Command1_Click(FormRef own);                 // right
void Command2_Click(FormRef own);                 // down
void Command3_Click(FormRef own);                 // up
void Command4_Click(FormRef own);                 // left
void Command5_Click(FormRef own, FormRef other);  // fire

// Hides the window's five flags on five distinct random cells.
void placeFlags(forms::Form& own);

}  // namespace boards
