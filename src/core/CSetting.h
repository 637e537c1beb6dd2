#pragma once

#include <QString>

// The settings store over one ini file in the program folder (options.ini, templates.ini).
// An object is bound to its file by Init and then reads and writes string values with the
// private-profile rules of IniFile: section and key names without regard to case, values
// trimmed, defaults for what is missing, writes that keep every other line. File names in
// the program folder also compare without regard to case, so "Options" and "options.ini"
// reach the same file. No file is held open between calls.
class CSetting final
{
public:
    // Storage modes; every binding in the program uses the ini file.
    static constexpr int IniFileMode = 1;

    // The longest value a read returns (the reader's buffer of 8192 with its terminator).
    static constexpr int MaxValueLength = 8191;

    // Error codes of the store: the object-error base plus 515 (read) and 514 (write).
    static constexpr quint32 ReadError = 0x80040203u;
    static constexpr quint32 WriteError = 0x80040202u;

    struct Error
    {
        quint32 code{0};
        QString source;
        QString description;
    };

    // Binds the object to name (trimmed; ".ini" added unless the name ends in it, in any case)
    // in the program folder; without a name, to the executable's name. Only the file name
    // part of name counts: the store never reaches outside the program folder.
    void Init(const QString &name = QString(), int mode = IniFileMode);

    // The value of key in section, trimmed, cut before a NUL and at most 8191 characters;
    // defaultValue when the file, section or key is missing or the file cannot be read (the
    // failure is logged). An object that was never bound binds itself to "Options" first.
    QString GetSettingStr(const QString &section, const QString &key, const QString &defaultValue);

    // Writes key=value into section, creating the file and the section when missing. A write
    // the file system refuses is logged and leaves the file as it was; returns whether the
    // value was written.
    bool SaveSettingStr(const QString &section, const QString &key, const QString &value);

    void SaveMode(int mode) { m_saveMode = mode; }
    int saveMode() const { return m_saveMode; }

    // The name given to Init (trimmed), empty while unbound.
    const QString &name() const { return m_name; }
    // The bound file's path in the program folder, resolved without regard to case.
    QString filePath() const;
    bool isBound() const { return !m_name.isEmpty(); }

    // The last failure of GetSettingStr or SaveSettingStr (code 0 when the last call worked).
    const Error &lastError() const { return m_lastError; }

private:
    static QString StripNulls(const QString &text);
    void fail(quint32 code, const QString &source, const QString &what, const QString &detail);

    QString m_name;
    QString m_fileName;
    int m_saveMode{0};
    Error m_lastError;
};
