#include "app/Program.h"
#include "platform/ProgramIcon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vellamor"));
    QApplication::setOrganizationName(QStringLiteral("Vellamor"));
    QApplication::setWindowIcon(ProgramIcon::icon());
    // The desktop entry the program is started from (its icon in task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("vellamor"));
    // The main window's unload ends the program; closing other windows does not.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!Main())
        return 0;
    const int code = QApplication::exec();
    Program::release();
    return code;
}
