#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// An ini file with the private-profile behaviour the program was built on:
// - section and key names compare without regard to case;
// - values come back trimmed of blanks; a missing file, section or key gives the default;
// - a write replaces the key where it stands, adds a missing key at the end of its section
//   and a missing section at the end of the file, and keeps every other line as it was;
// - text is Windows-1252, lines end in CR LF when written.
// Every call reads or writes the whole file; nothing is held open between calls.
class IniFile final
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    // The value of key in section, or defaultValue when the file, section or key is missing.
    // readable (when given) is false when the file exists but cannot be read.
    QString readString(const QString &section, const QString &key, const QString &defaultValue,
                       bool *readable = nullptr) const;

    // Whether the key exists in the section.
    bool contains(const QString &section, const QString &key) const;

    // The key names of a section in file order (empty when missing).
    QStringList keys(const QString &section) const;

    // Writes key=value into section. Returns false when the file cannot be written; the
    // file then stays as it was (the new content is written to a temporary file first).
    // A section, key or value that would break the line structure (a line break or NUL, an
    // "=" in the key, a "]" in the section, an empty name) is refused the same way.
    // why (when given) receives the reason of a failure.
    bool writeString(const QString &section, const QString &key, const QString &value, QString *why = nullptr);

    // Removes a key; returns false when the file cannot be written.
    bool removeKey(const QString &section, const QString &key);

    // Files that hold settings are created owner-only (0600); on by default.
    void setOwnerOnly(bool ownerOnly) { m_ownerOnly = ownerOnly; }

private:
    QStringList readLines(bool *ok = nullptr) const;
    bool writeLines(const QStringList &lines) const;

    QString m_path;
    bool m_ownerOnly{true};
};
