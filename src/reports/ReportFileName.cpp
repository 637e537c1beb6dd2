#include "reports/ReportFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Room for ".Txt" within the 255 bytes a file name may have.
constexpr int MaxBaseBytes = 200;

// A social security number (3-2-4 digits) or tax identification number (2-7 digits) in a
// caption shows its last four digits only.
QString maskNumbers(QString text)
{
    static const QRegularExpression ssn(QStringLiteral("\\b(\\d{3})-(\\d{2})-(\\d{4})\\b"));
    static const QRegularExpression tin(QStringLiteral("\\b(\\d{2})-(\\d{3})(\\d{4})\\b"));
    text.replace(ssn, QStringLiteral("xxx-xx-\\3"));
    text.replace(tin, QStringLiteral("xx-xxx\\3"));
    return text;
}

} // namespace

namespace ReportFileName {

QString fromCaption(const QString &caption)
{
    QString base = maskNumbers(caption);
    base.replace(QLatin1Char('/'), QLatin1Char('-'));
    // What a file name cannot safely hold: the other separator and control characters.
    for (QChar &c : base) {
        if (c == QLatin1Char('\\') || c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = QLatin1Char('-');
    }
    // No hidden file and nothing a program could read as an option.
    base = base.trimmed();
    while (!base.isEmpty() &&
           (base.front() == QLatin1Char('.') || base.front() == QLatin1Char('-') || base.front().isSpace()))
        base.remove(0, 1);
    // At most MaxBaseBytes bytes as the file system counts them, never half a character.
    while (base.toUtf8().size() > MaxBaseBytes) {
        base.chop(1);
        if (!base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1);
    }
    base = base.trimmed();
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
    if (QFileInfo(path).absolutePath() != canonicalFolder)
        return std::nullopt;
    return path;
}

} // namespace ReportFileName
