#include "platform/UserStore.h"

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
    s.setValue(section + QLatin1Char('/') + key, value);
}

} // namespace UserStore
