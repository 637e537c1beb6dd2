/*
 * Tests that ReportPrinter turns a laid-out ReportDocument into a PDF whose page count, paper
 * sizes, text positions and fonts match the layout, reading the file back with the poppler tools
 * pdfinfo, pdftotext and pdffonts. buildResultsReport fills a document the way the results windows
 * do. wordsOf and firstWord turn pdftotext's bounding-box output into word boxes in points, which
 * the test compares with twip positions divided by 20. The preview test drives show() and
 * printWithDialog through a recorder and a Prompts script, so no window waits for a user.
 */
#include "platform/ReportPrinter.h"
#include "platform/Prompts.h"
#include "platform/ReportDocument.h"

#include <QFile>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs a poppler tool on a PDF and returns what it printed (empty when it is not installed).
QString poppler(const QString &tool, const QStringList &arguments)
{
    // An empty string stands alike for a missing tool, a run longer than 20 seconds or a run with
    // no output; the PDF tests skip when pdftotext or pdfinfo is absent.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word's box in PDF points as pdftotext reports it, with y measured down from the top of the
// page, so a larger yMax lies lower.
struct Word
{
    double xMin{0};
    double yMin{0};
    double xMax{0};
    double yMax{0};
};

// Every word of every page with its box in points, from pdftotext's bounding-box output.
QList<QPair<QString, Word>> wordsOf(const QString &pdf)
{
    const QString html = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // The pattern captures the four coordinates in the order xMin, yMin, xMax, yMax, then the
    // word's text; being static, it is compiled once for all calls.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<QPair<QString, Word>> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.append({m.captured(5), Word{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                        m.captured(4).toDouble()}});
    }
    return out;
}

// Returns the box of the first word, in document order, with exactly this text, so a word repeated
// on later pages yields its earliest occurrence.
std::optional<Word> firstWord(const QList<QPair<QString, Word>> &words, const QString &text)
{
    for (const auto &w : words) {
        if (w.first == text)
            return w.second;
    }
    return std::nullopt;
}

// A results report of three landscape pages as the results windows lay theirs out.
void buildResultsReport(ReportDocument &doc)
{
    const QString title = QStringLiteral("Vellamor Search Results for: SMITH, JOHN");
    doc.beginReport();
    doc.setPaperSize(QPageSize::Letter);
    doc.setOrientation(ReportDocument::Orientation::Landscape);
    doc.setMargins(720, 720, 1000, 1000);
    doc.setFontName(QStringLiteral("Arial"));
    doc.setFontSize(14);
    doc.setFontBold(true);
    doc.setFontAccent(true);
    doc.printLine(title);
    doc.setFontAccent(false);
    doc.printLine(QString());
    doc.setFontSize(9);
    doc.printTableRow({QStringLiteral("Court(s):"), QStringLiteral("King, Pierce")},
                      {QStringLiteral("r 1200;200"), QStringLiteral("l 3000;200")});
    doc.setFontBold(false);
    doc.printLine(QString());
    const QStringList specs{QStringLiteral("l 3000;50"), QStringLiteral("l 1400;50"), QStringLiteral("l 1250;25")};
    const QStringList headings{QStringLiteral("Participant"), QStringLiteral("Case"), QStringLiteral("Filed")};
    doc.setFontBold(true);
    doc.printTableRow(headings, specs, true);
    doc.setFontBold(false);
    for (int n = 1; n <= 90; ++n) {
        // Breaks the page when the current position plus twelve line heights passes the lowest
        // position, so every page keeps twelve 9-point lines free; the placeholder footer goes on
        // the current line before the break.
        if (doc.currentY() + 12 * doc.textHeight() > doc.pageBottom()) {
            doc.placeText(QStringLiteral("Page ??"), doc.pageWidth() / 2 - 350);
            doc.newPage();
            // Each continuation page repeats the title at 10 points and the headings at 9, both in
            // bold.
            doc.setFontSize(10);
            doc.setFontBold(true);
            doc.printLine(title);
            doc.setFontSize(9);
            doc.printTableRow(headings, specs, true);
            doc.setFontBold(false);
        }
        doc.printTableRow({QStringLiteral("ROW%1 SMITH, JOHN").arg(n),
                           QStringLiteral("24-2-%1-1").arg(n, 5, 10, QLatin1Char('0')), QStringLiteral("01/02/2024")},
                          specs);
    }
    doc.printLine(QString());
    doc.printLine(QStringLiteral("<------ End of Report ------>"));
    doc.placeText(QStringLiteral("Page ??"), doc.pageWidth() / 2 - 350, doc.pageBottom() - 2000);
}

TEST(ReportPrinter, SeveralPagesGoToPdfWithMarginsFontsRowsAndFootersInPlace)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ReportDocument doc; // the printer's own metrics, as the program lays reports out
    buildResultsReport(doc);
    ASSERT_EQ(doc.pageCount(), 3);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Search Results - SMITH.pdf"));
    ASSERT_TRUE(ReportPrinter::writePdf(doc, pdf));
    // The PDF must give no read permission to group or others.
    EXPECT_EQ(QFile::permissions(pdf) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions{});

    const QString info = poppler(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+3\b)")))) << info.toStdString();
    // Letter landscape is 15840 by 12240 twips, which is 792 by 612 points.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Page size:\s+792 x 612 pts)"))))
        << info.toStdString();

    const QString text = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString &expected :
         {QStringLiteral("Vellamor Search Results for: SMITH, JOHN"), QStringLiteral("Court(s):"),
          QStringLiteral("ROW1 SMITH, JOHN"), QStringLiteral("24-2-00090-1"), QStringLiteral("Page 1 of 3"),
          QStringLiteral("Page 2 of 3"), QStringLiteral("Page 3 of 3"),
          QStringLiteral("<------ End of Report ------>")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // No placeholder page label may survive into the output.
    EXPECT_FALSE(text.contains(QStringLiteral("??")));
    // pdftotext -layout separates pages with form feeds, so index 1 is the second page.
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("Page 2 of 3")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("Participant"))); // headings repeated

    // Positions in points (twips / 20): the title at the left and top margins, the right-aligned
    // label ending at its column's edge, the cells of a row side by side at their columns, the
    // footer at the page's centre less 350 twips.
    const auto words = wordsOf(pdf);
    const std::optional<Word> titleWord = firstWord(words, QStringLiteral("Vellamor"));
    ASSERT_TRUE(titleWord);
    // The left margin of 720 twips is 36 points and the top margin of 1000 is 50 points, with a
    // wider tolerance in y.
    EXPECT_NEAR(titleWord->xMin, 720 / 20.0, 1.5);
    EXPECT_NEAR(titleWord->yMin, 1000 / 20.0, 3.0);
    const std::optional<Word> label = firstWord(words, QStringLiteral("Court(s):"));
    ASSERT_TRUE(label);
    // The 1200-twip label column is right-aligned, so its text ends at 720 + 1200 = 1920 twips,
    // which is 96 points.
    EXPECT_NEAR(label->xMax, (720 + 1200) / 20.0, 1.5);
    const std::optional<Word> caseCell = firstWord(words, QStringLiteral("24-2-00001-1"));
    ASSERT_TRUE(caseCell);
    // The second column starts after the first column's width and gap: 720 + 3000 + 50 = 3770
    // twips, which is 188.5 points.
    EXPECT_NEAR(caseCell->xMin, (720 + 3050) / 20.0, 1.5);
    const std::optional<Word> dateCell = firstWord(words, QStringLiteral("01/02/2024"));
    ASSERT_TRUE(dateCell);
    // The third column adds 1400 + 50, giving 5220 twips or 261 points, on the same line as the
    // second cell.
    EXPECT_NEAR(dateCell->xMin, (720 + 3050 + 1450) / 20.0, 1.5);
    EXPECT_NEAR(dateCell->yMin, caseCell->yMin, 0.5);
    const std::optional<Word> footer = firstWord(words, QStringLiteral("Page"));
    ASSERT_TRUE(footer);
    // The first "Page" in document order is page 1's footer: 15840 / 2 - 350 = 7570 twips, which
    // is 378.5 points.
    EXPECT_NEAR(footer->xMin, (15840 / 2 - 350) / 20.0, 1.5);
    // 11240 twips, or 562 points, is the edge of the bottom margin.
    EXPECT_LT(footer->yMax, (12240 - 1000) / 20.0); // above the bottom margin

    // The title is bold and the rows are not: both faces are embedded.
    const QString fonts = poppler(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("Bold"))) << fonts.toStdString();
    // Regular faces are named differently from font to font, so any of these three forms counts.
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("(Regular|Book|Sans )")))) << fonts.toStdString();
}

TEST(ReportPrinter, EachPageKeepsThePaperItWasLaidOutOn)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    ReportDocument doc;
    doc.beginReport();
    doc.printLine(QStringLiteral("Portrait page"));
    doc.newPage();
    doc.setOrientation(ReportDocument::Orientation::Landscape); // the fresh page turns
    doc.printLine(QStringLiteral("Landscape page"));
    doc.setOrientation(ReportDocument::Orientation::Portrait); // from the next page on
    doc.newPage();
    doc.printLine(QStringLiteral("Portrait again"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("mixed.pdf"));
    ASSERT_TRUE(ReportPrinter::writePdf(doc, pdf));
    const QString info = poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                             QStringLiteral("-l"), QStringLiteral("3"), pdf});
    // Given -f and -l, pdfinfo prints one size line per page; portrait Letter is 612 by 792
    // points.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Page\s+1 size:\s+612 x 792)"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Page\s+2 size:\s+792 x 612)"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Page\s+3 size:\s+612 x 792)"))))
        << info.toStdString();
}

TEST(ReportPrinter, PreviewGoesToTheRecorderOrThroughThePromptsNeverHangingATest)
{
    ReportDocument doc;
    doc.beginReport();
    doc.printLine(QStringLiteral("One line"));

    QStringList seen;
    // With a recorder installed, show() hands it the document instead of opening a window; the
    // recorder is cleared right after, so the later calls reach the prompts.
    ReportPrinter::setPreviewRecorder([&seen](const ReportDocument &d) { seen << d.pages().constFirst().texts(); });
    doc.show();
    ReportPrinter::setPreviewRecorder({});
    EXPECT_EQ(seen, QStringList{QStringLiteral("One line")});

    // Without a recorder the preview is a modal dialog run through the prompts: a test script
    // that does not expect it records it and goes on; one that does gets the dialog.
    Prompts::beginScript();
    doc.show();
    // Inside a script, the unanswered preview dialog is logged once under its title, and show()
    // returns at once.
    ASSERT_EQ(Prompts::unexpected().size(), 1);
    EXPECT_EQ(Prompts::unexpected().constFirst().title, QStringLiteral("Print Preview"));
    bool isPreview{false};
    Prompts::answerDialog([&isPreview](QDialog *dialog) {
        isPreview = qobject_cast<QPrintPreviewDialog *>(dialog) != nullptr;
        return 0;
    });
    // A dialog answered through answerDialog reaches the callback and is not logged again, so the
    // count stays at 1.
    doc.show();
    EXPECT_TRUE(isPreview);
    EXPECT_EQ(Prompts::unexpected().size(), 1);

    // The preview opens over most of the screen, its pages as wide as the view.
    QSize size;
    QPrintPreviewWidget::ZoomMode zoom{QPrintPreviewWidget::FitInView};
    Prompts::answerDialog([&size, &zoom](QDialog *dialog) {
        size = dialog->size();
        if (const auto *view = dialog->findChild<QPrintPreviewWidget *>())
            zoom = view->zoomMode();
        return 0;
    });
    doc.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The dialog takes nine tenths of the primary screen's available area in each direction, for
    // example 1728 by 972 on a 1920 by 1080 area.
    EXPECT_EQ(size, QSize(screen.width() * 9 / 10, screen.height() * 9 / 10));
    EXPECT_EQ(zoom, QPrintPreviewWidget::FitToWidth);

    // Printing asks for the printer first; cancelled, nothing is printed.
    Prompts::answerAccept(false);
    // Because the printer dialog is declined, printWithDialog returns false, and the last prompt
    // asked is of kind print.
    EXPECT_FALSE(ReportPrinter::printWithDialog(doc));
    EXPECT_EQ(Prompts::asked().constLast().kind, QStringLiteral("print"));
    Prompts::endScript();
}

} // namespace
