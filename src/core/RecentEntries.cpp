#include "core/RecentEntries.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "platform/Codepage.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <cstdio>

namespace {

const QString kINameFile = QStringLiteral("MruIName.txt");
const QString kBNameFile = QStringLiteral("MruBName.txt");
const QString kCasesFile = QStringLiteral("MruCases.txt");
const QString kAcctgFile = QStringLiteral("MruAcctg.txt");
const QString kScratchFile = QStringLiteral("temp.txt");

constexpr int kKept = 30;      // older entries kept behind a new one, and entries after compaction
constexpr int kMaxLoaded = 31; // a new entry and 30 older ones

// The lines of a list file as they stand (without their line ends). A missing file is an empty
// list; a file that cannot be read gives *ok false and is logged.
QStringList readList(const QString &name, bool *ok, int maxLines = -1)
{
    *ok = true;
    const QString path = ProgramFolder::filePath(name);
    if (!QFileInfo::exists(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *ok = false;
        LogAppInfo(QStringLiteral("Cannot read the recent-entry file ") + path + QStringLiteral(": ") +
                   file.errorString());
        return {};
    }
    QStringList lines = Codepage::toUnicode(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (maxLines >= 0 && lines.size() > maxLines)
        lines.erase(lines.begin() + maxLines, lines.end());
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

// Writes the lines, trimmed, to temp.txt and then puts temp.txt in the list file's place in one
// step. On any failure the list file stays as it was and temp.txt is removed.
bool writeList(const QString &name, const QStringList &lines)
{
    const QString target = ProgramFolder::filePath(name);
    const QString scratch = ProgramFolder::filePath(kScratchFile);
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += Codepage::fromUnicode(line.trimmed()) + "\r\n";
    // A fresh scratch file each time: a left-over one (or a link in its place) is removed first.
    if (QFileInfo(scratch).isFile() || QFileInfo(scratch).isSymLink())
        QFile::remove(scratch);
    QFile file(scratch);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    QString why = file.errorString();
    if (written) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        written = file.write(bytes) == bytes.size() && file.flush();
        why = file.errorString();
        file.close();
        written = written && file.error() == QFileDevice::NoError;
    }
    if (written && std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    if (written)
        why = QStringLiteral("cannot replace ") + target;
    if (QFileInfo(scratch).isFile())
        QFile::remove(scratch);
    LogAppInfo(QStringLiteral("Cannot rewrite the recent-entry file ") + target + QStringLiteral(": ") + why);
    return false;
}

// A new entry first, then at most 30 of the older lines.
bool addFirst(const QString &name, const QString &entry)
{
    bool ok = false;
    const QStringList old = readList(name, &ok, kKept);
    if (!ok)
        return false; // never replace a list that could not be read
    return writeList(name, QStringList{entry} + old);
}

QString fileOfSearchType(const QString &searchType)
{
    if (searchType == QLatin1String("Individual Name"))
        return kINameFile;
    if (searchType == QLatin1String("Business Name"))
        return kBNameFile;
    if (searchType == QLatin1String("Case Number"))
        return kCasesFile;
    return {};
}

QStringList *listOfSearchType(const QString &searchType)
{
    if (searchType == QLatin1String("Individual Name"))
        return &MruINameList;
    if (searchType == QLatin1String("Business Name"))
        return &MruBNameList;
    if (searchType == QLatin1String("Case Number"))
        return &MruCaseList;
    return nullptr;
}

} // namespace

int LoadAcctgMru()
{
    bool ok = false;
    AcctgMruList = readList(kAcctgFile, &ok, kMaxLoaded);
    return static_cast<int>(AcctgMruList.size());
}

bool IsInAcctgMru(const QString &value)
{
    LoadAcctgMru();
    return AcctgMruList.contains(value);
}

bool AddToAcctgMru(const QString &code)
{
    if (IsInAcctgMru(code))
        return true;
    addFirst(kAcctgFile, code);
    return true;
}

void CompactMruFiles()
{
    for (const QString &name : {kINameFile, kBNameFile, kCasesFile, kAcctgFile}) {
        if (!QFileInfo::exists(ProgramFolder::filePath(name)))
            continue;
        bool ok = false;
        const QStringList lines = readList(name, &ok);
        if (!ok)
            continue;
        QStringList kept;
        QSet<QString> seen;
        for (const QString &line : lines) {
            if (seen.contains(line))
                continue;
            seen.insert(line);
            kept << line.trimmed();
            if (kept.size() == kKept)
                break;
        }
        if (kept != lines)
            writeList(name, kept);
    }
}

bool UpdateMruFile(const QString &searchType, const QString &entry)
{
    const QString name = fileOfSearchType(searchType);
    if (name.isEmpty())
        return false;
    return addFirst(name, entry);
}

bool LoadMruFile(const QString &searchType)
{
    CompactMruFiles();
    QStringList *list = listOfSearchType(searchType);
    if (list == nullptr)
        return false;
    bool ok = false;
    *list = readList(fileOfSearchType(searchType), &ok, kMaxLoaded);
    return true;
}

QString GetDelimitedField(const QString &text, const QString &delimiter, int n)
{
    if (text.isEmpty() || delimiter.isEmpty() || !text.contains(delimiter) || n < 1)
        return {};
    QList<int> separators;
    for (int at = text.indexOf(delimiter, 1); at >= 0; at = text.indexOf(delimiter, at + delimiter.size()))
        separators << at;
    const int k = static_cast<int>(separators.size());
    if (k == 0 || n > k + 1)
        return {};
    const int from = n == 1 ? 0 : separators[n - 2] + static_cast<int>(delimiter.size());
    const int to = n == k + 1 ? static_cast<int>(text.size()) : separators[n - 1];
    return text.mid(from, to - from);
}
