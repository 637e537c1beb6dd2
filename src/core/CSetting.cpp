/*
 * Holds one settings binding, which is a name reduced to a file name that is then resolved inside
 * the program folder. Init cleans and normalises the name. GetSettingStr and SaveSettingStr bind
 * to "Options" on first use if Init was never called, clear the last error, and open the ini file
 * again on each call. Failures pass through fail, which records the code, source and description
 * and also logs them.
 */
#include "core/CSetting.h"

#include "core/Log.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Only the file name part of a name counts: "..\x" or "/etc/x" stay in the program folder.
QString fileNamePart(const QString &name)
{
    // The cut is at whichever separator comes last, so "..\x" and "/etc/x" both reduce to "x".
    // With no separator qMax gives -1 and the whole name is kept.
    const int cut = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? name : name.mid(cut + 1);
}

QString executableBaseName()
{
    // Without an application object, such as in a test that never constructs one, there is no
    // executable path to use, so a fixed name is used instead.
    if (QCoreApplication::instance() == nullptr)
        return QStringLiteral("vellamor");
    const QString base = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return base.isEmpty() ? QStringLiteral("vellamor") : base;
}

} // namespace

void CSetting::Init(const QString &name, int mode)
{
    // m_name keeps the full trimmed name for name(), and only its file part chooses the file.
    m_name = name.trimmed();
    if (m_name.isEmpty())
        m_name = executableBaseName();
    QString file = fileNamePart(m_name);
    // A name ending in a separator, such as "cfg/", leaves an empty file part, so the executable
    // name is used instead, just as it is for "." or "..".
    if (file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
        file = executableBaseName();
    // The check ignores case, so "Templates.INI" is kept as it is while "templates" becomes
    // "templates.ini".
    if (file.right(4).toLower() != QLatin1String(".ini"))
        file += QStringLiteral(".ini");
    // "Options", "Options.INI" and "options.ini" are one file; a new one is made as options.ini.
    if (file.compare(QLatin1String("options.ini"), Qt::CaseInsensitive) == 0)
        file = QStringLiteral("options.ini");
    m_fileName = file;
    SaveMode(mode);
}

QString CSetting::filePath() const
{
    return ProgramFolder::filePath(m_fileName);
}

QString CSetting::GetSettingStr(const QString &section, const QString &key, const QString &defaultValue)
{
    if (!isBound())
        Init(QStringLiteral("Options"), IniFileMode);
    // The error is reset first so that lastError describes only this call.
    m_lastError = Error();
    const IniFile ini(filePath());
    bool readable = true;
    // An unreadable file is logged, but whatever readString produced is still returned.
    QString value = ini.readString(section, key, defaultValue, &readable);
    if (!readable)
        fail(ReadError, QStringLiteral("CSetting.GetSettingStr"), QStringLiteral("Error reading Setting "),
             QStringLiteral("the file cannot be read: ") + filePath());
    // The value is truncated before StripNulls, which may shorten it further by cutting at a NUL
    // and trimming.
    value.truncate(MaxValueLength);
    return StripNulls(value);
}

bool CSetting::SaveSettingStr(const QString &section, const QString &key, const QString &value)
{
    if (!isBound())
        Init(QStringLiteral("Options"), IniFileMode);
    m_lastError = Error();
    IniFile ini(filePath());
    QString why;
    if (ini.writeString(section, key, value, &why))
        return true;
    fail(WriteError, QStringLiteral("CSetting.SaveSettingStr"), QStringLiteral("Error writing Setting "),
         why + QStringLiteral(": [") + section + QStringLiteral("] ") + key + QStringLiteral(" in ") + filePath());
    return false;
}

QString CSetting::StripNulls(const QString &text)
{
    QString out = text;
    // For example, "abc\0def " becomes "abc", since everything from the first NUL onward is
    // dropped and the rest is trimmed.
    const int nul = out.indexOf(QChar(0));
    if (nul >= 0)
        out.truncate(nul);
    return out.trimmed();
}

void CSetting::fail(quint32 code, const QString &source, const QString &what, const QString &detail)
{
    m_lastError.code = code;
    m_lastError.source = source;
    // For example, a read failure produces "Error reading Setting (80040203, the file cannot be
    // read: <path>)", with the code shown as uppercase hex.
    m_lastError.description = what + QStringLiteral("(") + QString::number(code, 16).toUpper() + QStringLiteral(", ") +
                              detail + QStringLiteral(")");
    LogAppInfo(source + QStringLiteral(": ") + m_lastError.description);
}
