#include "platform/Codepage.h"
#include "platform/IniFile.h"
#include "testserver/DemoRecords.h"
#include "testserver/TestServer.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTextStream>

namespace {

// Points the program's options.ini at this server: [Communications] VMServerIP1 and
// VMServerPort. Every other line of an existing file stays as it is.
bool writeDemoOptions(const QString &path, const QHostAddress &address, quint16 port, QTextStream &err)
{
    IniFile options(path);
    QString why;
    const QString section = QStringLiteral("Communications");
    if (options.writeString(section, QStringLiteral("VMServerIP1"), address.toString(), &why) &&
        options.writeString(section, QStringLiteral("VMServerPort"), QString::number(port), &why))
        return true;
    err << "vellamor-testserver: cannot write " << path << ": " << why << '\n';
    return false;
}

} // namespace

// vellamor-testserver [--options <options.ini>] <address> <port>: serves the built-in made-up
// records until ended; with --options it first points that options.ini at itself. An idle
// connection gets the keep-alive probe, and a login gets the settings the service pushes.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments();
    QString optionsPath;
    if (args.size() == 5 && args.at(1) == QLatin1String("--options")) {
        optionsPath = args.at(2);
        args.remove(1, 2);
    }
    if (args.size() != 3) {
        err << "usage: vellamor-testserver [--options <options.ini>] <address> <port>\n";
        return 2;
    }
    const QHostAddress address(args.at(1));
    bool ok = false;
    const uint port = args.at(2).toUInt(&ok);
    if (address.isNull() || !ok || port > 65535) {
        err << "vellamor-testserver: not an address and port: " << args.at(1) << ' ' << args.at(2) << '\n';
        return 2;
    }
    if (!optionsPath.isEmpty()) {
        // Written before listening, so a client that finds the port open finds its settings too.
        if (port == 0) {
            err << "vellamor-testserver: --options needs a port other than 0\n";
            return 2;
        }
        if (!writeDemoOptions(optionsPath, address, static_cast<quint16>(port), err))
            return 1;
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
    server.setIdleProbeInterval(DemoRecords::IdleProbeIntervalMs);
    err << "vellamor-testserver: listening on " << address.toString() << ':' << server.port() << '\n';
    err.flush();
    return app.exec();
}
