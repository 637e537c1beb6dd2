/*
 * Points ProgramFolder and VELLAMOR_HOME at a temporary directory for one test and reads and
 * writes that directory's files; logLines decodes AppInfo.txt with Codepage and strips each line's
 * time stamp.
 */
#include "support/TempProgramFolder.h"

#include "platform/Codepage.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

TempProgramFolder::TempProgramFolder() : m_oldHome(qgetenv("VELLAMOR_HOME"))
{
    qputenv("VELLAMOR_HOME", m_dir.path().toLocal8Bit());
    ProgramFolder::setPath(m_dir.path());
}

TempProgramFolder::~TempProgramFolder()
{
    // The earlier ProgramFolder path is not kept, so it is set to an empty path; an empty or
    // absent earlier VELLAMOR_HOME ends up unset.
    ProgramFolder::setPath(QString());
    if (m_oldHome.isEmpty())
        qunsetenv("VELLAMOR_HOME");
    else
        qputenv("VELLAMOR_HOME", m_oldHome);
}

void TempProgramFolder::copyShipped(const QString &name) const
{
    QFile::copy(QStringLiteral(VELLAMOR_DATA_DIR) + QLatin1Char('/') + name, file(name));
    QFile(file(name)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TempProgramFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TempProgramFolder::read(const QString &name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList TempProgramFolder::logLines() const
{
    const QString text = Codepage::toUnicode(read(QStringLiteral("AppInfo.txt")));
    QStringList out;
    // Lines split on CR LF, empty ones dropped; a trailing " -- " plus month/day/four-digit year
    // and h:mm:ss AM or PM is removed.
    static const QRegularExpression stamp(QStringLiteral(" -- \\d{1,2}/\\d{1,2}/\\d{4} \\d{1,2}:\\d{2}:\\d{2} (AM|PM)$"));
    for (QString line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        line.remove(stamp);
        out << line;
    }
    return out;
}
