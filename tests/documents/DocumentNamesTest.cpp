// The document request, the saved document's name, the accepted types and the header fields.

#include "documents/DocumentNames.h"
#include "platform/Codepage.h"

#include <gtest/gtest.h>

namespace {

using namespace DocumentNames;

// Checks how a document request line is stripped and vetted before it is sent, how a saved file
// name is built from its fields, which file types are accepted, and how the header's length and
// type are read. The line helper puts four fixed fields joined by Sep ahead of a tail chosen by
// each test. That tail uses its own separator, the line's last character.
const QString Sep(Codepage::FieldSeparator);

QString line(const QString &fields)
{
    return QStringLiteral("RETRIEVEDOC=WASUPDOC") + Sep + QStringLiteral("GETDOC") + Sep + QStringLiteral("ABC123") +
           Sep + QStringLiteral("P7") + Sep + fields;
}

TEST(DocumentNamesTest, RequestIsTheLineWithoutItsMarker)
{
    // Removing the marker leaves every other character in place.
    EXPECT_EQ(DocumentRequest(line(QStringLiteral("~DOC1~12/01/2004~3~Summons~"))),
              QStringLiteral("WASUPDOC") + Sep + QStringLiteral("GETDOC") + Sep + QStringLiteral("ABC123") + Sep +
                  QStringLiteral("P7") + Sep + QStringLiteral("~DOC1~12/01/2004~3~Summons~"));
    // Only the exact marker goes; every occurrence of it.
    EXPECT_EQ(DocumentRequest(QStringLiteral("RETRIEVEDOC=A~retrievedoc=B~RETRIEVEDOC=~")),
              QStringLiteral("A~retrievedoc=B~~"));
}

TEST(DocumentNamesTest, RequestThatWouldChangeWhatIsSentIsRefused)
{
    // A null line, a marker with nothing or only blanks after it, and any line holding "|", CR,
    // LF, NUL or a tab all give nullopt.
    for (const QString &bad :
         {QString(), QStringLiteral("RETRIEVEDOC="), QStringLiteral("RETRIEVEDOC=  "),
          QStringLiteral("RETRIEVEDOC=A|B~"), QStringLiteral("RETRIEVEDOC=A\r\nLOGON~"),
          QStringLiteral("RETRIEVEDOC=A") + QChar(0) + QStringLiteral("~"), QStringLiteral("RETRIEVEDOC=A\tB~")})
        EXPECT_FALSE(DocumentRequest(bad).has_value()) << bad.toStdString();
}

TEST(DocumentNamesTest, FileNameFromTheLinesFields)
{
    const QDateTime now(QDate(2024, 3, 7), QTime(9, 5, 4));
    const struct
    {
        QString line;
        QString name;
    } cases[] = {
        // Two blanks after "Pgs"; "/" becomes "-".
        {line(QStringLiteral("~DOC1~12/01/2004~3~Summons~")), QStringLiteral("ABC123 P7 12-01-2004 3 Pgs  Summons")},
        // Signs of a path and letters outside ASCII are dropped.
        {line(QStringLiteral("~D~01/02/2003~1~../../etc/passwd Motion: Déf.~")),
         QStringLiteral("ABC123 P7 01-02-2003 1 Pgs  etcpasswd Motion Df")},
        // Split at the line's own last character.
        {QStringLiteral("RETRIEVEDOC=X^Y^C9^D2^|s|1/1/2001|4|Order|"), QStringLiteral("C9 D2 1-1-2001 4 Pgs  Order")},
        // Too few fields or sub-fields: the date and time.
        {QStringLiteral("RETRIEVEDOC=X~a~b~"), QStringLiteral("03-07-2024_090504")},
        {QStringLiteral("RETRIEVEDOC=X~a~b~c~d~"), QStringLiteral("03-07-2024_090504")},
        {QStringLiteral("RETRIEVEDOC=A^B^\u00e9^\u00e9^~\u00e9~\u00e9~\u00e9~\u00e9~"), QStringLiteral("    Pgs  ")},
        {QString(), QStringLiteral("03-07-2024_090504")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BuildDocFileName(c.line, now), c.name) << c.line.toStdString();
    // A 400-character title is cut so the whole name is exactly MaxFileNameLength long.
    const QString longName =
        BuildDocFileName(line(QStringLiteral("~D~1~2~") + QString(400, QLatin1Char('x')) + QStringLiteral("~")), now);
    EXPECT_EQ(longName.size(), MaxFileNameLength);
}

TEST(DocumentNamesTest, OnlyDocumentTypesAreAccepted)
{
    // Extensions are compared without regard to case against a fixed list. Empty, dotted, slashed,
    // padded or unlisted values are refused.
    for (const char *ok :
         {"pdf", "PDF", "tif", "Tiff", "jpg", "jpeg", "png", "gif", "bmp", "txt", "rtf", "doc", "docx", "xps", "odt"})
        EXPECT_TRUE(IsDocumentType(QString::fromLatin1(ok))) << ok;
    for (const char *bad :
         {"", "exe", "sh", "desktop", "bat", "js", "pdf.exe", "../pdf", "..", "p/df", "pdf ", "pdf\\", "html", "svg"})
        EXPECT_FALSE(IsDocumentType(QString::fromLatin1(bad))) << bad;
}

TEST(DocumentNamesTest, HeaderLengthAndType)
{
    const struct
    {
        const char *header;
        std::optional<qint32> length;
        const char *type;
    } cases[] = {
        {"FILELEN=1234~TYPE=pdf~", 1234, "pdf"},
        {"filelen=7~type=TIF~", 7, "TIF"},
        {"FILELEN=0~TYPE=pdf~", 0, "pdf"},
        {"FILELEN=007~TYPE=pdf~", 7, "pdf"},
        {"FILELEN=2147483647~TYPE=pdf~", 2147483647, "pdf"},
        {"FILELEN=2147483648~TYPE=pdf~", std::nullopt, "pdf"},
        {"FILELEN=-5~TYPE=pdf~", std::nullopt, "pdf"},
        {"FILELEN=1 2~TYPE=pdf~", std::nullopt, "pdf"},
        {"FILELEN=~TYPE=pdf~", std::nullopt, "pdf"},
        {"FILELEN=12~TYPE=pdf", 12, ""},
        {"TYPE=pdf~FILELEN=12~", std::nullopt, "pdf"},
        {"FILELEN=12", std::nullopt, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ParseDocFileLen(QString::fromLatin1(c.header)), c.length) << c.header;
        EXPECT_EQ(ParseDocType(QString::fromLatin1(c.header)), QString::fromLatin1(c.type)) << c.header;
    }
}

TEST(DocumentNamesTest, PageCountAndItsColumn)
{
    // PageCount trims the text and gives nullopt for non-numbers and empty text. PageCountColumn
    // gives 1 and 2 for the two names shown.
    EXPECT_EQ(PageCount(QStringLiteral(" 12 ")), 12);
    EXPECT_FALSE(PageCount(QStringLiteral("N/A")).has_value());
    EXPECT_FALSE(PageCount(QString()).has_value());
    EXPECT_EQ(PageCountColumn(QStringLiteral("PIERCE")), 1);
    EXPECT_EQ(PageCountColumn(QStringLiteral("King")), 2);
}

} // namespace
