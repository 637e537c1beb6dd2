/*
 * Derives a report file name from a window caption and joins a bare name to a report folder,
 * refusing any path whose parent is not that folder. fromCaption turns "/" into "-" before
 * masking, so "123/45/6789" is read as "123-45-6789" and becomes "xxx-xx-6789".
 */
#include "results/ReportFileName.h"

#include "core/TextHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int MaxBaseLength = 120;

// A social security number (3-2-4 digits) or tax identification number (2-7 digits) in a
// caption shows its last four digits only.
QString maskNumbers(QString text)
{
    static const QRegularExpression ssn(QStringLiteral("\\b(\\d{3})-(\\d{2})-(\\d{4})\\b"));
    static const QRegularExpression tin(QStringLiteral("\\b(\\d{2})-(\\d{3})(\\d{4})\\b"));
    // Social security numbers are replaced first; "91-1234567" then becomes "xx-xxx4567", keeping
    // only the last four digits.
    text.replace(ssn, QStringLiteral("xxx-xx-\\3"));
    text.replace(tin, QStringLiteral("xx-xxx\\3"));
    return text;
}

} // namespace

namespace ReportFileName {

QString fromCaption(const QString &caption)
{
    QString base = KeepFileNameChars(maskNumbers(QString(caption).replace(QLatin1Char('/'), QLatin1Char('-'))));
    // Trimmed again after the 120-character cut, so the cut never leaves blanks before ".Txt".
    base = base.trimmed().left(MaxBaseLength).trimmed();
    if (base.isEmpty())
        base = QStringLiteral("Report");
    return base + QStringLiteral(".Txt");
}

std::optional<QString> pathInFolder(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    const QDir dir(folder);
    const QString canonicalFolder = dir.canonicalPath();
    if (canonicalFolder.isEmpty())
        return std::nullopt;
    const QString path = QDir(canonicalFolder).filePath(name);
    // The folder is canonical and the name has no separators, "." or "..", so the joined path's
    // parent must be that folder.
    if (QFileInfo(path).absolutePath() != canonicalFolder)
        return std::nullopt;
    return path;
}

} // namespace ReportFileName
