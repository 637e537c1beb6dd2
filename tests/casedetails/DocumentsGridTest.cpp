/*
 * Tests the documents grid at three levels: one reply line parsed into rows, lines streamed one at
 * a time into a CaseGrid after a four-line head, and a whole reply filled at once. The tests also
 * cover the no-document messages and which lines yield a request string. The grid tests create a
 * TempProgramFolder so that log lines can be read back through `folder.logLines()`. Header row 0
 * holds the captions, so document rows start at row 1.
 */
#include "casedetails/DocumentsGrid.h"
#include "casedetails/CaseGrid.h"

#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

using namespace DocumentsGrid;

namespace {

// Four head lines: `initDocGrid` refuses the first three alone, and the four captions and widths
// come from the COLDEF line.
const QStringList kHead{"Documents for 09-2-01234-1", "x", "COLDEF~Doc~Date~Pages~Description~10~20~10~60~",
                        "a~b~c~d~e~"};
// A retrievable line: the "RETRIEVEDOC=" prefix and a "¦"-separated request part, then the
// "~"-separated cells.
const QString kRetrievable = QStringLiteral("RETRIEVEDOC=WASUPDOC¦GETDOC¦ABC123¦P7¦~DOC1~12/01/2004~3~Summons~");

TEST(DocumentsGridTest, RetrievableAndUnavailableLines)
{
    // With four columns the four cells are kept as they are, and the line is marked retrievable
    // and complete.
    const DocumentRows r = parseDocumentLine(kRetrievable, 4);
    EXPECT_TRUE(r.retrievable);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.rows, (QList<QStringList>{{"DOC1", "12/01/2004", "3", "Summons"}}));
    // Without the prefix the line is not retrievable, and its last cell gets " (Unavail.)"
    // appended.
    const DocumentRows u = parseDocumentLine(QStringLiteral("DOC2~01/02/2005~1~Order~"), 4);
    EXPECT_FALSE(u.retrievable);
    EXPECT_EQ(u.rows, (QList<QStringList>{{"DOC2", "01/02/2005", "1", "Order (Unavail.)"}}));
    // Split at the line's own last character; "<BR>" runs down its column.
    const DocumentRows bar = parseDocumentLine(QStringLiteral("D|d|2|Motion<BR>Exhibit A|"), 4);
    // "<BR>" splits the description over two rows, and the other cells of the second row stay
    // blank.
    EXPECT_EQ(bar.rows, (QList<QStringList>{{"D", "d", "2", "Motion"}, {"", "", "", "Exhibit A"}}));
    // Two cells for four columns leave the line incomplete.
    EXPECT_FALSE(parseDocumentLine(QStringLiteral("a~b~"), 4).complete);
}

TEST(DocumentsGridTest, StreamedRowsKeepTheirOwnLine)
{
    TempProgramFolder folder;
    CaseGrid grid;
    grid.resize(700, 300);
    // Three head lines are refused; the full head leaves only the caption row.
    EXPECT_FALSE(initDocGrid(grid, kHead.mid(0, 3)));
    ASSERT_TRUE(initDocGrid(grid, kHead));
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.textMatrix(0, 3), QStringLiteral("Description"));

    // This two-row line fills rows 1 and 2, so `kRetrievable` lands on row 3.
    const QString multi = QStringLiteral("RETRIEVEDOC=WASUPDOC¦GETDOC¦A¦P1¦~D1~01/01/2004~2~Motion<BR>Exhibit~");
    ASSERT_TRUE(addDocumentLine(grid, multi));
    ASSERT_TRUE(addDocumentLine(grid, kRetrievable));
    // The line after a two-row line starts on a fresh row.
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(2, 3), QStringLiteral("Exhibit"));
    EXPECT_EQ(grid.textMatrix(3, 0), QStringLiteral("DOC1"));
    // Only the first row of a line maps back to its source line; its continuation row 2 gives an
    // empty string.
    EXPECT_EQ(documentLineOfRow(grid, 1), multi);
    EXPECT_EQ(documentLineOfRow(grid, 2), QString());
    EXPECT_EQ(documentLineOfRow(grid, 3), kRetrievable);
    // A short line fills what it has and opens nothing.
    EXPECT_FALSE(addDocumentLine(grid, QStringLiteral("X~Y~")));
    EXPECT_EQ(documentLineOfRow(grid, 4), QString());
}

TEST(DocumentsGridTest, TimeOutRebuildAndMessages)
{
    TempProgramFolder folder;
    CaseGrid grid;
    grid.resize(700, 300);
    QStringList lines = kHead;
    lines << kRetrievable << QStringLiteral("DOC2~01/02/2005~1~Order~");
    // The head plus two document lines gives the caption row and two rows, with the unavailable
    // mark on the second.
    fillDocumentsGrid(grid, lines);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(2, 3), QStringLiteral("Order (Unavail.)"));
    EXPECT_EQ(documentLineOfRow(grid, 1), kRetrievable);

    struct Case
    {
        const char *first;
        const char *message;
        const char *log;
    };
    // Each reply is a single first line that picks the message; the grid drops to one column and
    // shows the message in row 1. The log line ends in ": ", and "nothing" stands for a first line
    // that matches neither earlier text.
    const Case cases[] = {
        {"Court Documents N/A", "Documents are not available at this time. Please try again later.",
         "Documents are not available at this time. Please try again later: "},
        {"DOCUMENTS N/A FOR: Adams", "Document Images Are Not Available From This County.",
         "Document Images Are Not Available From This County: "},
        {"nothing", "No Document Images Available For This Case.",
         "No Document Images Found For This Particular Case: "},
    };
    for (const Case &c : cases) {
        fillDocumentsGrid(grid, {QString::fromLatin1(c.first)});
        EXPECT_EQ(grid.cols(), 1);
        EXPECT_EQ(grid.textMatrix(1, 0), QString::fromLatin1(c.message));
        EXPECT_EQ(folder.logLines().last(), QString::fromLatin1(c.log));
    }
    // The judgment text, with the flag set, gives three messages and a log text of its own.
    const NoDocuments judgment = noDocumentsMessage(
        QStringLiteral("Documents for this Judgment are available by searching its associated case"), true);
    EXPECT_EQ(judgment.messages.size(), 3);
    EXPECT_EQ(judgment.logText, QStringLiteral("No Document Images Found For This Judgment Search: "));
}

TEST(DocumentsGridTest, OnlyDocumentRequestsAreSentBack)
{
    // The request is the line without its "RETRIEVEDOC=" prefix.
    EXPECT_EQ(documentRequest(kRetrievable), QStringLiteral("WASUPDOC¦GETDOC¦ABC123¦P7¦~DOC1~12/01/2004~3~Summons~"));
    // Refused: a lowercase prefix, another command word, a "|" among the request words, and a line
    // break inside.
    EXPECT_FALSE(documentRequest(QStringLiteral("retrievedoc=WASUPDOC¦GETDOC¦A¦")));
    EXPECT_FALSE(documentRequest(QStringLiteral("RETRIEVEDOC=LOGOFF¦~D~")));
    EXPECT_FALSE(documentRequest(QStringLiteral("RETRIEVEDOC=WASUPDOC¦GETDOC|STOP¦~D~")));
    EXPECT_FALSE(documentRequest(QStringLiteral("RETRIEVEDOC=WASUPDOC¦GETDOC\r\nX~D~")));
}

} // namespace
