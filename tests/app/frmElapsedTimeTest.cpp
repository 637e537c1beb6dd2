/*
 * Tests the session status window: how seconds online become an hours:minutes:seconds text, the
 * seventeen-line activity report it builds, and how it shows, prints and closes. printedLines
 * replays a ReportDocument's recorded operations so the tests can check each printed line with its
 * font and position. The window reads the globals LoggedInUserName, CurrentUserName,
 * SessionTimeText and SessionLoginTime, so the fixture resets them both before and after each
 * test. Tests that print install a preview recorder, which receives the finished document.
 */
#include "app/frmElapsedTime.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "platform/Prompts.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPrinter.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The report's first line, which the window tests also check.
const QString Title = QStringLiteral("Vellamor - OnLine Activity Report");

// The lines a document was given, in order, with the font each was printed in.
struct PrintedLine
{
    QString text;
    // The font in effect when the line was printed.
    FontSpec font;
    // Vertical position on the page, used to check that each line is printed below the one before
    // it.
    double y{0};
};

// Walks the operations in order, letting the font setters change a running FontSpec; each
// printLine copies the current spec. For example, setFontSize 12 followed by printLine gives that
// line size 12. All other operations are ignored.
QList<PrintedLine> printedLines(const ReportDocument &doc)
{
    QList<PrintedLine> lines;
    FontSpec font;
    for (const ReportDocument::Operation &op : doc.operations()) {
        if (op.name == QLatin1String("setFontName"))
            font.name = op.arguments.at(0);
        else if (op.name == QLatin1String("setFontSize"))
            font.size = op.arguments.at(0).toDouble();
        else if (op.name == QLatin1String("setFontBold"))
            font.bold = op.arguments.at(0) == QLatin1String("true");
        else if (op.name == QLatin1String("setFontAccent"))
            font.underline = op.arguments.at(0) == QLatin1String("true");
        else if (op.name == QLatin1String("printLine"))
            lines.append({op.arguments.at(0), font, op.y});
    }
    return lines;
}

QDateTime parseGeneralDate(const QString &text)
{
    // A fixed US English locale parses the printed date, such as "8/31/2011 2:05:07 PM", the same
    // way on any machine; text in another form gives an invalid QDateTime.
    return QLocale(QLocale::English, QLocale::UnitedStates).toDateTime(text, QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

class frmElapsedTimeWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The same metrics every time keep the report's measured text positions the same on every
        // machine.
        ReportDocument::setDefaultMetrics(std::make_shared<FixedTextMetrics>());
        LoggedInUserName = QStringLiteral("jdoe");
        CurrentUserName = QStringLiteral("jdoe");
        SessionTimeText.clear();
        SessionLoginTime = 0;
    }
    void TearDown() override
    {
        // Hooks and scripts are removed here so the next test starts without them.
        ReportPrinter::setPreviewRecorder({});
        ReportDocument::setDefaultMetrics({});
        Prompts::endScript();
        LoggedInUserName.clear();
        CurrentUserName.clear();
        SessionTimeText.clear();
        SessionLoginTime = 0;
    }
};

TEST(frmElapsedTime, SessionTimeIsHoursMinutesAndSeconds)
{
    // Fractions are dropped (59.9 gives 00:00:59), a negative time reads as zero, and hours have
    // no cap: 90061 = 25·3600 + 61 gives 25:01:01, and 360000 gives 100:00:00.
    const struct
    {
        double seconds;
        const char *text;
    } cases[] = {
        {0, "00:00:00"},    {59.9, "00:00:59"},  {61, "00:01:01"}, {3599, "00:59:59"},    {3600, "01:00:00"},
        {3725, "01:02:05"}, {90061, "25:01:01"}, {-5, "00:00:00"}, {360000, "100:00:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(frmElapsedTime::SessionTimeFor(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST(frmElapsedTime, ReportHasItsSeventeenLinesWithUserTimeAndDate)
{
    ReportDocument doc(std::make_shared<FixedTextMetrics>());
    // A fixed print time makes the date line exact; 14:05:07 prints as 2:05:07 PM.
    const QDateTime printedAt(QDate(2011, 8, 31), QTime(14, 5, 7));
    frmElapsedTime::BuildActivityReport(doc, QStringLiteral("jdoe"), QStringLiteral("01:02:05"), printedAt);

    // Blank report lines are printed as a single space.
    const QString blank = QStringLiteral(" ");
    const QStringList expected{Title,
                               blank,
                               QStringLiteral("User Name:"),
                               blank,
                               QStringLiteral("      jdoe"),
                               blank,
                               QStringLiteral("Total Time OnLine For This Session:"),
                               blank,
                               QStringLiteral("      01:02:05"),
                               blank,
                               QStringLiteral("Date and Time of Activity:"),
                               blank,
                               QStringLiteral("      8/31/2011 2:05:07 PM"),
                               blank,
                               blank,
                               blank,
                               QStringLiteral("<---- End of Report ---->")};
    const QList<PrintedLine> lines = printedLines(doc);
    QStringList texts;
    for (const PrintedLine &l : lines)
        texts << l.text;
    ASSERT_EQ(texts, expected);

    // The title 12 points, the rest 10; all bold; the title and the three labels underlined.
    const QList<int> labels{0, 2, 6, 10};
    for (int n = 0; n < lines.size(); ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(lines.at(n).font.name, QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(lines.at(n).font.size, n == 0 ? 12.0 : 10.0);
        EXPECT_TRUE(lines.at(n).font.bold);
        EXPECT_EQ(lines.at(n).font.underline, labels.contains(n));
        if (n > 0)
            EXPECT_GT(lines.at(n).y, lines.at(n - 1).y); // one line below the other
    }

    // One page, inside the margins 720, 720, 1000, 1000.
    EXPECT_EQ(doc.pageCount(), 1);
    const ReportPage page = doc.pages().constFirst();
    // Of the 17 lines, 9 are blank, and the 8 with text are the only items placed on the page.
    EXPECT_EQ(page.texts().size(), 8); // blank lines place no text
    // The first text sits at the left margin 720 and the top margin 1000.
    EXPECT_EQ(page.items.constFirst().box.topLeft(), QPointF(720, 1000));
    EXPECT_EQ(page.items.constFirst().font, (FontSpec{QStringLiteral("Arial"), 12, true, false, true}));
}

TEST_F(frmElapsedTimeWindow, WindowShowsTheTimeOnlineAndPrintsItWithTheUserName)
{
    // Logged in 3725.2 seconds ago, which is 01:02:05; if a second passes before the window reads
    // the timer it shows 01:02:06, so both values are accepted.
    SessionLoginTime = Timer() - 3725.2;
    QList<QStringList> shown;
    ReportPrinter::setPreviewRecorder([&shown](const ReportDocument &doc) {
        QStringList texts;
        for (const PrintedLine &l : printedLines(doc))
            texts << l.text;
        shown << texts;
    });

    frmElapsedTime window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vellamor - Session Status .."));
    const QString time = window.lblElapsedTime->text();
    EXPECT_TRUE(time == QStringLiteral("01:02:05") || time == QStringLiteral("01:02:06")) << time.toStdString();
    // The window also keeps the text it shows in SessionTimeText.
    EXPECT_EQ(SessionTimeText, time);
    window.show();

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    window.cmdPrint->click();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    ASSERT_EQ(shown.size(), 1);
    const QStringList &lines = shown.constFirst();
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines.at(0), Title);
    EXPECT_EQ(lines.at(4), QStringLiteral("      jdoe"));
    EXPECT_EQ(lines.at(8), QStringLiteral("      ") + time);
    // mid(6) drops the six-space indent before the date.
    const QDateTime printedAt = parseGeneralDate(lines.at(12).mid(6));
    EXPECT_TRUE(printedAt.isValid()) << lines.at(12).toStdString();
    EXPECT_GE(printedAt, before.addMSecs(-before.time().msec()));
    EXPECT_LE(printedAt, after);

    // Print closes the window, which empties the time.
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(SessionTimeText.isEmpty());
    EXPECT_EQ(window.preview(), nullptr);
}

TEST_F(frmElapsedTimeWindow, OkClosesWithoutPrintingAndAWindowWithoutALoginShowsNoTime)
{
    // With no login, the label stays empty.
    LoggedInUserName.clear(); // no login succeeded
    bool printed{false};
    ReportPrinter::setPreviewRecorder([&printed](const ReportDocument &) { printed = true; });
    frmElapsedTime window;
    EXPECT_TRUE(window.lblElapsedTime->text().isEmpty());
    window.show();
    // Command1 is the OK button, which closes the window without printing.
    window.Command1->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(printed);
}

TEST_F(frmElapsedTimeWindow, DisconnectShowsTheWindowModelessAndItGoesWhenClosed)
{
    // false takes the disconnect path; the window is then found among the visible top-level
    // widgets.
    frmElapsedTime::ShowSessionReport(false);
    QPointer<frmElapsedTime> window;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<frmElapsedTime *>(w); found != nullptr && found->isVisible())
            window = found;
    }
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isModal());
    window->Command1->click();
    // Posted deferred deletes run here, so a window deleted on close is destroyed now and the
    // QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(SessionTimeText.isEmpty());
}

TEST_F(frmElapsedTimeWindow, ExitShowsTheWindowModallyAndTheReportGoesToThePreview)
{
    SessionLoginTime = Timer() - 5;
    Prompts::beginScript();
    QString seenTime;
    // The callback is given the modal dialog and reads the label while the window is still open;
    // dialogs other than frmElapsedTime get 0.
    Prompts::answerDialog([&seenTime](QDialog *dialog) {
        auto *window = qobject_cast<frmElapsedTime *>(dialog);
        if (window == nullptr)
            return 0;
        seenTime = window->lblElapsedTime->text();
        return 1;
    });
    frmElapsedTime::ShowSessionReport(true);
    EXPECT_TRUE(Prompts::unexpected().isEmpty());
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().constFirst().title, QStringLiteral("Vellamor - Session Status .."));
    EXPECT_TRUE(seenTime == QStringLiteral("00:00:05") || seenTime == QStringLiteral("00:00:06"));
    // The time text was emptied again when the window closed.
    EXPECT_TRUE(SessionTimeText.isEmpty()); // the window is gone
}

} // namespace
