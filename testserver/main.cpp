#include "testserver/DemoRecords.h"
#include "testserver/TestServer.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTextStream>

// vellamor-testserver <address> <port>: serves the built-in made-up records until ended.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: vellamor-testserver <address> <port>\n";
        return 2;
    }
    const QHostAddress address(args.at(1));
    bool ok = false;
    const uint port = args.at(2).toUInt(&ok);
    if (address.isNull() || !ok || port > 65535) {
        err << "vellamor-testserver: not an address and port: " << args.at(1) << ' ' << args.at(2) << '\n';
        return 2;
    }
    TestServer server;
    server.script().add(DemoRecords::rules());
    if (!server.start(address, static_cast<quint16>(port))) {
        err << "vellamor-testserver: cannot listen on " << args.at(1) << ':' << port << '\n';
        return 1;
    }
    err << "vellamor-testserver: listening on " << address.toString() << ':' << server.port() << '\n';
    err.flush();
    return app.exec();
}
