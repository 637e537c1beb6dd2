#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Where an installed program finds its shipped files, relative to its own folder
// ("../share/vellamor" for an install to bin/ and share/).
#ifndef VELLAMOR_DATA_RELATIVE
#define VELLAMOR_DATA_RELATIVE "../share/vellamor"
#endif

namespace {

QString &shippedOverride()
{
    static QString folder;
    return folder;
}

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
    const QString exeFolder =
        QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath() : QString();
    // A build tree or an install with its own options.ini is a portable install.
    if (writableFolder(exeFolder) && QFileInfo::exists(exeFolder + QStringLiteral("/options.ini")))
        return exeFolder;
    const QString user = ProgramFolder::userFolder();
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

QString userFolder()
{
    // The generic data folder and the program's name: one level, not organisation and program.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return QDir::homePath() + QStringLiteral("/.vellamor");
    return data + QStringLiteral("/Vellamor");
}

QString shippedDataFolderFor(const QString &programFolder)
{
    if (programFolder.isEmpty())
        return {};
    // Next to the program in a build tree; the install's data folder relative to the program.
    const QString candidates[] = {programFolder + QStringLiteral("/data"),
                                  programFolder + QLatin1Char('/') + QStringLiteral(VELLAMOR_DATA_RELATIVE)};
    for (const QString &c : candidates) {
        if (QFileInfo(c).isDir())
            return QDir(c).canonicalPath();
    }
    return {};
}

void setShippedDataFolder(const QString &folder)
{
    shippedOverride() = folder;
}

QString shippedDataFolder()
{
    if (!shippedOverride().isEmpty())
        return shippedOverride();
    if (QCoreApplication::instance() == nullptr)
        return {};
    return shippedDataFolderFor(QCoreApplication::applicationDirPath());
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
