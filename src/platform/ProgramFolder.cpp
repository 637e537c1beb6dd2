#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef VELLAMOR_DATA_DIR
#define VELLAMOR_DATA_DIR ""
#endif

namespace {

QString &overridePath()
{
    static QString folder;
    return folder;
}

bool writableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isWritable();
}

QString resolve()
{
    if (!overridePath().isEmpty())
        return overridePath();
    const QString env = qEnvironmentVariable("VELLAMOR_HOME");
    if (!env.isEmpty()) {
        QDir().mkpath(env);
        return QDir(env).absolutePath();
    }
    const QString exeFolder = QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath() : QString();
    // A build tree or an install with its own options.ini is a portable install.
    if (writableFolder(exeFolder) && QFileInfo::exists(exeFolder + QStringLiteral("/options.ini")))
        return exeFolder;
    QString user = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (user.isEmpty())
        user = QDir::homePath() + QStringLiteral("/.vellamor");
    QDir().mkpath(user);
    return user;
}

} // namespace

namespace ProgramFolder {

QString path()
{
    return resolve();
}

void setPath(const QString &folder)
{
    overridePath() = folder;
}

QString filePath(const QString &name)
{
    const QString folder = path();
    const QString exact = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + entry;
    }
    return exact;
}

QString shippedDataFolder()
{
    QStringList candidates;
    if (QCoreApplication::instance() != nullptr) {
        const QString exeFolder = QCoreApplication::applicationDirPath();
        candidates << exeFolder + QStringLiteral("/data") << exeFolder + QStringLiteral("/../share/vellamor");
    }
    candidates << QStringLiteral(VELLAMOR_DATA_DIR);
    for (const QString &c : candidates) {
        if (!c.isEmpty() && QFileInfo(c).isDir())
            return QDir(c).absolutePath();
    }
    return {};
}

void installShippedFiles()
{
    const QString from = shippedDataFolder();
    if (from.isEmpty())
        return;
    const QString to = path();
    if (QDir(from).absolutePath() == QDir(to).absolutePath())
        return;
    const QStringList files = QDir(from).entryList(QDir::Files);
    for (const QString &name : files) {
        const QString target = filePath(name);
        if (!QFileInfo::exists(target))
            QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
    }
}

} // namespace ProgramFolder
