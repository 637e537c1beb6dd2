/*
 * Reads and writes an ini file by loading it whole as a list of lines, decoded through Codepage
 * with CR LF and lone CR both turned into line breaks. findSection() gives the line range of a
 * section and findKey() the line of a key within that range; the read methods stop there. The
 * write methods edit the list in place and write it back through a save file in CR LF. Only the
 * path and the owner-only flag are kept between calls.
 */
#include "platform/IniFile.h"

#include "platform/Codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace {

// A line "[name]" (blanks around allowed) names a section.
bool sectionName(const QString &line, QString *name)
{
    const QString t = line.trimmed();
    // A lone "[" is not a header. Text after the first "]" is ignored, so "[Main] ; note" names
    // "Main".
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')))
        return false;
    const int close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return false;
    *name = t.mid(1, close - 1).trimmed();
    return true;
}

// A line "key=value" inside a section; comment lines (";") are not keys.
bool keyLine(const QString &line, QString *key, QString *value)
{
    // Splits at the first "=", so "a=b=c" gives key "a" and value "b=c".
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    const QString k = line.left(eq).trimmed();
    if (k.isEmpty() || k.startsWith(QLatin1Char(';')))
        return false;
    *key = k;
    if (value != nullptr)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

// Text that keeps one ini line one line.
bool safeText(const QString &text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')) && !text.contains(QChar(0));
}

// A section or key name that reads back as itself.
bool safeName(const QString &name)
{
    const QString t = name.trimmed();
    // A name starting with "[" would read back as a header, and one starting with ";" as a
    // comment.
    return !t.isEmpty() && safeText(name) && !t.startsWith(QLatin1Char(';')) && !t.startsWith(QLatin1Char('['));
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Finds the section's header line and the line after its last line; header -1 when missing.
std::pair<int, int> findSection(const QStringList &lines, const QString &section)
{
    // The first matching header wins, and the range ends at the next header of any name. For
    // "[A]", "x=1", "[B]" and section "a" the result is {0, 2}; a missing section gives {-1, line
    // count}.
    int header = -1;
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        if (!sectionName(lines[i], &name))
            continue;
        if (header >= 0)
            return {header, i};
        if (sameName(name, section))
            header = i;
    }
    return {header, static_cast<int>(lines.size())};
}

int findKey(const QStringList &lines, std::pair<int, int> range, const QString &key, QString *value)
{
    if (range.first < 0)
        return -1;
    for (int i = range.first + 1; i < range.second; ++i) {
        QString k;
        // keyLine fills value for every key line it tries, so after a miss value may hold another
        // key's value; callers only use it on a hit.
        if (keyLine(lines[i], &k, value) && sameName(k, key))
            return i;
    }
    return -1;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

QStringList IniFile::readLines(bool *ok) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file counts as readable (and empty); an existing file that cannot be opened
        // does not.
        if (ok != nullptr)
            *ok = !file.exists();
        return {};
    }
    if (ok != nullptr)
        *ok = true;
    const QByteArray bytes = file.readAll();
    QString text = Codepage::toUnicode(bytes);
    // CR LF must become one break before lone CRs are replaced, or it would give two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break leaves an empty last item; dropping it stops each rewrite from adding a
    // blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool IniFile::writeLines(const QStringList &lines) const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray out;
    for (const QString &line : lines) {
        out += Codepage::fromUnicode(line);
        out += "\r\n";
    }
    // Returning without commit() discards the temporary file, leaving the original untouched.
    if (file.write(out) != out.size())
        return false;
    if (m_ownerOnly)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.commit();
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue,
                            bool *readable) const
{
    const QStringList lines = readLines(readable);
    QString value;
    if (findKey(lines, findSection(lines, section), key, &value) < 0)
        return defaultValue;
    return value;
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    const QStringList lines = readLines();
    return findKey(lines, findSection(lines, section), key, nullptr) >= 0;
}

QStringList IniFile::keys(const QString &section) const
{
    const QStringList lines = readLines();
    const auto range = findSection(lines, section);
    QStringList out;
    if (range.first < 0)
        return out;
    for (int i = range.first + 1; i < range.second; ++i) {
        QString k;
        if (keyLine(lines[i], &k, nullptr))
            out << k;
    }
    return out;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value, QString *why)
{
    const auto failWith = [why](const char *reason) {
        if (why != nullptr)
            *why = QString::fromLatin1(reason);
        return false;
    };
    // A "]" inside the section would end its header early, and an "=" in the key would move the
    // split.
    if (!safeName(section) || section.contains(QLatin1Char(']')) || !safeName(key) || key.contains(QLatin1Char('=')) ||
        !safeText(value))
        return failWith("a name or value that does not fit on one ini line");
    bool ok = false;
    QStringList lines = readLines(&ok);
    if (!ok)
        return failWith("the file cannot be read"); // never replace what we could not read
    const auto range = findSection(lines, section);
    const QString line = key + QLatin1Char('=') + value;
    if (range.first < 0) {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << line;
    } else {
        const int at = findKey(lines, range, key, nullptr);
        if (at >= 0) {
            lines[at] = line;
        } else {
            // After the section's last non-blank line.
            int insertAt = range.second;
            while (insertAt > range.first + 1 && lines[insertAt - 1].trimmed().isEmpty())
                --insertAt;
            lines.insert(insertAt, line);
        }
    }
    if (!writeLines(lines))
        return failWith("the file cannot be written");
    return true;
}

bool IniFile::removeKey(const QString &section, const QString &key)
{
    bool ok = false;
    QStringList lines = readLines(&ok);
    if (!ok)
        return false;
    const int at = findKey(lines, findSection(lines, section), key, nullptr);
    // A key that is not there counts as removed, and nothing is written.
    if (at < 0)
        return true;
    lines.removeAt(at);
    return writeLines(lines);
}
