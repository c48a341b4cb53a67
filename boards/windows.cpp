/*
 * Binds the shared board handlers to the two windows. Each class joins a layout with small lambdas
 * that pass the window's own accessor, and for a shot the other window's too, as functions that
 * the handler calls when it needs the window.
 */
#include "boards/windows.h"

#include "boards/handlers.h"
#include "boards/layouts.h"

namespace boards {

const forms::FormClass& form1Class() {
    static const forms::FormClass formClass{
        form1Layout(),
        [] { Form_Load(Form1); },
        {[] { Command1_Click(Form1); }, [] { Command2_Click(Form1); },
         [] { Command3_Click(Form1); }, [] { Command4_Click(Form1); },
         [] { Command5_Click(Form1, Form2); }}};
    return formClass;
}

const forms::FormClass& form2Class() {
    static const forms::FormClass formClass{
        form2Layout(),
        [] { Form_Load(Form2); },
        {[] { Command1_Click(Form2); }, [] { Command2_Click(Form2); },
         [] { Command3_Click(Form2); }, [] { Command4_Click(Form2); },
         [] { Command5_Click(Form2, Form1); }}};
    return formClass;
}

forms::Form& Form1() { return forms::instance(form1Class()); }
forms::Form& Form2() { return forms::instance(form2Class()); }

}  // namespace boards
