// Shows the game's victory box through the run time's message box, and ends once it is closed.
#include <QApplication>

#include "boards/program.h"
#include "forms/message_box.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    forms::showMessageBox("Победа!!!", boards::kProgramTitle);
    return 0;
}
