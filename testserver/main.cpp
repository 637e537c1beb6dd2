#include "platform/Codepage.h"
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
    // A request the made-up records do not cover gets an empty reply instead of silence.
    Reply empty;
    empty.lines = QStringList{QStringLiteral("EOF~")};
    server.script().setDefaultReply(empty);
    server.setFrameObserver([](const QString &frame) {
        // The password of a logon is not printed.
        QString shown = frame;
        if (shown.startsWith(QStringLiteral("LOGON")) || shown.startsWith(QStringLiteral("GET_PRIV_MSG"))) {
            QStringList fields = shown.split(Codepage::FieldSeparator);
            if (fields.size() > 2)
                fields[2] = QStringLiteral("********");
            shown = fields.join(Codepage::FieldSeparator);
        }
        QTextStream out(stdout);
        out << "received: " << shown << Qt::endl;
    });
    if (!server.start(address, static_cast<quint16>(port))) {
        err << "vellamor-testserver: cannot listen on " << args.at(1) << ':' << port << '\n';
        return 1;
    }
    err << "vellamor-testserver: listening on " << address.toString() << ':' << server.port() << '\n';
    err.flush();
    return app.exec();
}
