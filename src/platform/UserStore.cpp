#include "platform/UserStore.h"

#include <QFile>
#include <QSettings>

namespace {

QSettings store()
{
    // Under tests VELLAMOR_HOME points to a scratch folder; keep the store there too so that
    // a test never touches the user's real settings.
    const QString home = qEnvironmentVariable("VELLAMOR_HOME");
    if (!home.isEmpty())
        return QSettings(home + QStringLiteral("/user-settings.ini"), QSettings::IniFormat);
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vellamor"), QStringLiteral("Vellamor"));
}

} // namespace

namespace UserStore {

QString read(const QString &section, const QString &key, const QString &defaultValue)
{
    QSettings s = store();
    return s.value(section + QLatin1Char('/') + key, defaultValue).toString();
}

void write(const QString &section, const QString &key, const QString &value)
{
    QSettings s = store();
    const bool inProgramFolder = !qEnvironmentVariableIsEmpty("VELLAMOR_HOME");
    constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The store kept in the program folder is owner-only, as every file there that holds
    // settings is: a new one is made so before anything is written into it (each rewrite keeps
    // the file's mode), and an older one is made so once written.
    if (inProgramFolder && !QFile::exists(s.fileName())) {
        QFile made(s.fileName());
        if (made.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
            made.close();
    }
    s.setValue(section + QLatin1Char('/') + key, value);
    if (inProgramFolder) {
        s.sync();
        QFile::setPermissions(s.fileName(), OwnerOnly);
    }
}

} // namespace UserStore
