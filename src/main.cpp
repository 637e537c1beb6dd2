#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vellamor"));
    QApplication::setOrganizationName(QStringLiteral("Vellamor"));
    return 0;
}
