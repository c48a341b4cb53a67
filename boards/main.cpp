#include <QApplication>

#include "boards/program.h"
#include "boards/windows.h"
#include "forms/runtime.h"

int main(int argc, char* argv[]) {
    forms::preferX11Platform();
    QApplication app(argc, argv);
    forms::Runtime runtime(boards::kProgramTitle);
    runtime.startUp(boards::form1Class());
    if (runtime.ended()) return runtime.exitStatus();
    return QApplication::exec();
}
