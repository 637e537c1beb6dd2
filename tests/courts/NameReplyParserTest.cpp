/*
 * Tests NameReplyParser, which reads the line-based replies to a name search. Two classifiers sort
 * each line into end of reply, error, warning, progress, result-limit notice or data. They
 * disagree on some lines: the live one reports an ERROR without a tilde and the notice, while the
 * index one reports WARNING. parseRow trims a line and takes the character that ends it as the
 * field separator. It splits the line into the fields of one of three result kinds and refuses
 * lines that do not make a full row. isSafeRetrieveCommand vets a command taken from a bankruptcy
 * row before it is sent back.
 */
#include "courts/NameReplyParser.h"

#include <gtest/gtest.h>

using NameReplyParser::LineKind;

namespace {

// Gives one reply line together with the kind each classifier must report for it. The two columns
// differ for an ERROR without a tilde, for WARNING and for the notice.
struct LineCase
{
    const char16_t *line;
    LineKind live;
    LineKind index;
};

TEST(NameReplyParserTest, ClassifiesReplyLines)
{
    // The end mark "EOF~" counts in any case and behind any blank, tab and no-break space
    // included, with an optional trailing "|". It does not count inside a field such as
    // "THEREOF~". "ERROR" is matched in capitals only, so "error~too many hits" stays data, and
    // the index side also needs "~" after it. "SEARCHING" is matched by case folding, which is why
    // a line starting with long s counts. An empty line is data.
    const LineCase cases[] = {
        {u"EOF~", LineKind::EndOfReply, LineKind::EndOfReply},
        {u"EOF~|", LineKind::EndOfReply, LineKind::EndOfReply},
        {u"eof~", LineKind::EndOfReply, LineKind::EndOfReply},
        {u"  EOF~ ", LineKind::EndOfReply, LineKind::EndOfReply},
        // A field that merely holds "EOF~" is data: the reply goes on.
        {u"SMITH~GEOF~01/02/2009~DESC~WA Superior Ct King County~DEF~", LineKind::Data, LineKind::Data},
        {u"SMITH~JOHN~09-2-01234-1~01/02/2009~LAND~THEREOF~", LineKind::Data, LineKind::Data},
        {u"JONES~THE EOF~ CO~01/02/2009~X~Y~Z~", LineKind::Data, LineKind::Data},
        {u"ERROR Server busy", LineKind::Error, LineKind::Data},
        {u"ERROR~Illegal Role", LineKind::Error, LineKind::Error},
        {u"error~too many hits", LineKind::Data, LineKind::Data},
        {u"WARNING~Reached Search Limit~500~1234~", LineKind::Data, LineKind::Warning},
        {u"SEARCHING", LineKind::Progress, LineKind::Progress},
        {u"searching~King", LineKind::Progress, LineKind::Progress},
        {u"NOTE: this search resulted in more than 200 results.", LineKind::ResultLimit, LineKind::Data},
        {u"A~B~C~D~E~F~", LineKind::Data, LineKind::Data},
        // The marks behind other blanks, and a letter whose case folds to "s".
        {u"\tEOF~", LineKind::EndOfReply, LineKind::EndOfReply},
        {u"\u00a0eof~", LineKind::EndOfReply, LineKind::EndOfReply},
        {u"\u017fearching~King", LineKind::Progress, LineKind::Progress},
        {u"", LineKind::Data, LineKind::Data},
    };
    for (const LineCase &c : cases) {
        const QString line = QString::fromUtf16(c.line);
        EXPECT_EQ(NameReplyParser::classifyLiveLine(line), c.live) << line.toStdString();
        EXPECT_EQ(NameReplyParser::classifyIndexLine(line), c.index) << line.toStdString();
    }
}

TEST(NameReplyParserTest, NamesLimitInAnyCase)
{
    // "Too Many Hits" after "ERROR~" marks the limit; any other error text, such as a timeout,
    // does not.
    EXPECT_TRUE(NameReplyParser::isNamesLimitError(QStringLiteral("ERROR~Too Many Hits~")));
    EXPECT_FALSE(NameReplyParser::isNamesLimitError(QStringLiteral("ERROR~timeout~")));
}

TEST(NameReplyParserTest, LiveRowSplitsAtItsOwnLastCharacter)
{
    // The line is trimmed first, so blanks around it do not hide its last character. A tilde row
    // and a "¦" row then yield the same six fields.
    const QStringList expected{"SMITH, JOHN", "09-2-01234-1", "01/02/2009", "CRIMINAL", "WA Superior Ct King County",
                               "DEFENDANT"};
    const auto tilde = NameReplyParser::parseRow(
        QStringLiteral("  SMITH, JOHN~09-2-01234-1~01/02/2009~CRIMINAL~WA Superior Ct King County~DEFENDANT~  "),
        ResultKind::Live);
    ASSERT_TRUE(tilde);
    EXPECT_EQ(*tilde, expected);
    const auto broken = NameReplyParser::parseRow(
        QStringLiteral("SMITH, JOHN¦09-2-01234-1¦01/02/2009¦CRIMINAL¦WA Superior Ct King County¦DEFENDANT¦"),
        ResultKind::Live);
    ASSERT_TRUE(broken);
    EXPECT_EQ(*broken, expected);
    // Fields beyond those used are ignored.
    EXPECT_TRUE(NameReplyParser::parseRow(QStringLiteral("A~B~C~D~E~F~G~H~"), ResultKind::Live));
}

// Rows are looked at several characters at a step: the notice's " 200 " and a row's separators
// are found wherever they stand, at the start, across a step and at the end of a line.
TEST(NameReplyParserTest, FindsNoticeAndFieldsAtEveryPlaceOfALine)
{
    const QString notice = QStringLiteral("This search resulted in more than 200 results.");
    for (int lead = 0; lead <= 24; ++lead) {
        const QString pad(lead, QLatin1Char('x'));
        EXPECT_EQ(NameReplyParser::classifyLiveLine(pad + notice), LineKind::ResultLimit) << lead;
        // " 200 " must stand whole: cut at either end it is not the notice's number.
        EXPECT_EQ(NameReplyParser::classifyLiveLine(pad + QStringLiteral(" 200")), LineKind::Data) << lead;
        EXPECT_EQ(NameReplyParser::classifyLiveLine(pad + QStringLiteral("200 ")), LineKind::Data) << lead;

        // When lead is 0 the third and sixth cells are empty, and the row must still keep them in
        // place.
        const QStringList cells{pad + QStringLiteral("SMITH, JOHN"),
                                QStringLiteral("09-2-01234-1"),
                                pad,
                                QStringLiteral("CRIMINAL"),
                                QStringLiteral("WA Superior Ct King County"),
                                pad};
        // The cells joined with a closing "~" must come back exactly, pad included, at every
        // offset.
        const auto row = NameReplyParser::parseRow(cells.join(QLatin1Char('~')) + QLatin1Char('~'), ResultKind::Live);
        ASSERT_TRUE(row) << lead;
        EXPECT_EQ(*row, cells) << lead;
        // One field short: not a row.
        EXPECT_FALSE(
            NameReplyParser::parseRow(cells.mid(0, 5).join(QLatin1Char('~')) + QLatin1Char('~'), ResultKind::Live))
            << lead;
    }
}

TEST(NameReplyParserTest, IndexRowPutsCaseTitleBeforeLocation)
{
    // An index row has eight fields. The seventh, the case title, moves to fifth place ahead of
    // LOC and PLA, and the other fields keep their order.
    const auto row = NameReplyParser::parseRow(
        QStringLiteral("DOE~09-2-1~01/02/2009~CIV~LOC~PLA~DOE V ROE~03/04/2009~"), ResultKind::Index);
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, (QStringList{"DOE", "09-2-1", "01/02/2009", "CIV", "DOE V ROE", "LOC", "PLA", "03/04/2009"}));
}

TEST(NameReplyParserTest, BankruptcyRowCarriesItsRetrieveCommand)
{
    // In a bankruptcy row the seventh and eighth fields are joined as "Debtor / 2". The
    // RETRIEVECOMMAND field loses its "RETRIEVECOMMAND=" prefix, keeps its inner tildes and moves
    // to the end, giving seven fields.
    const auto row = NameReplyParser::parseRow(
        QStringLiteral("DOE, JANE¦09-12345¦RETRIEVECOMMAND=BKRPT~SUMMARY~09-12345~WAW~¦01/02/2009¦CH 7¦Seattle¦"
                       "Debtor¦2¦"),
        ResultKind::Bankruptcy);
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, (QStringList{"DOE, JANE", "09-12345", "01/02/2009", "CH 7", "Seattle", "Debtor / 2",
                                 "BKRPT~SUMMARY~09-12345~WAW~"}));
}

TEST(NameReplyParserTest, MalformedRowsAreRefused)
{
    // The following are refused: empty or blank lines, rows one field short for their kind (five
    // for live, seven for index and bankruptcy), and a live row without its closing separator.
    EXPECT_FALSE(NameReplyParser::parseRow(QString(), ResultKind::Live));
    EXPECT_FALSE(NameReplyParser::parseRow(QStringLiteral("   "), ResultKind::Live));
    EXPECT_FALSE(NameReplyParser::parseRow(QStringLiteral("A~B~C~D~E~"), ResultKind::Live));
    EXPECT_FALSE(NameReplyParser::parseRow(QStringLiteral("A~B~C~D~E~F~G~"), ResultKind::Index));
    EXPECT_FALSE(NameReplyParser::parseRow(QStringLiteral("A¦B¦C¦D¦E¦F¦G¦"), ResultKind::Bankruptcy));
    // Without a trailing separator the last piece does not count as a field.
    EXPECT_FALSE(NameReplyParser::parseRow(QStringLiteral("A~B~C~D~E~F"), ResultKind::Live));
    // One character repeated splits into empty fields only: no row.
    for (const ResultKind kind : {ResultKind::Live, ResultKind::Index, ResultKind::Bankruptcy}) {
        EXPECT_FALSE(NameReplyParser::parseRow(QString(64, QChar(0)), kind));
        // A one-megabyte line of one letter is refused too, so length alone never makes a row.
        EXPECT_FALSE(NameReplyParser::parseRow(QString(1024 * 1024, QLatin1Char('B')), kind));
        // After trimming this ends in "~", and its fields hold only blanks, which count as empty.
        EXPECT_FALSE(NameReplyParser::parseRow(QStringLiteral(" ~ ~  ~~~~~~~~ "), kind));
        // rowSpans agrees with parseRow and finds no row in a line of NUL characters.
        EXPECT_FALSE(NameReplyParser::rowSpans(QString(64, QChar(0)), kind));
    }
    // One field with text is enough.
    EXPECT_TRUE(NameReplyParser::parseRow(QStringLiteral("~12-2-00001-1~~~~~"), ResultKind::Live));
}

TEST(NameReplyParserTest, OnlyPlainBankruptcyCommandsGoBack)
{
    // A command starting "BKRPT~" in capitals is accepted. A lower-case prefix, another command,
    // an embedded "||" or CR LF, and the empty string are refused.
    EXPECT_TRUE(NameReplyParser::isSafeRetrieveCommand(QStringLiteral("BKRPT~SUMMARY~09-12345~WAW~")));
    EXPECT_FALSE(NameReplyParser::isSafeRetrieveCommand(QStringLiteral("LOGON~x~y~")));
    EXPECT_FALSE(NameReplyParser::isSafeRetrieveCommand(QStringLiteral("bkrpt~SUMMARY~1~")));
    EXPECT_FALSE(NameReplyParser::isSafeRetrieveCommand(QStringLiteral("BKRPT~SUMMARY~1~||GETMSG|")));
    EXPECT_FALSE(NameReplyParser::isSafeRetrieveCommand(QStringLiteral("BKRPT~SUMMARY~1~\r\nX")));
    EXPECT_FALSE(NameReplyParser::isSafeRetrieveCommand(QString()));
}

} // namespace
