// The district case windows' reports against the test server: the text report as a golden file
// in Windows-1252 with CR LF, save and e-mail, and the printed report as PDF.

#include "DistrictCaseE2EFixture.h"

#include "platform/Codepage.h"
#include "platform/ExternalCommand.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPrinter.h"
#include "support/CommandRecorder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace district_e2e {
namespace {

// Each test opens a case window, lets it run against the test server, then checks the report it
// saves, mails or hands to the print preview.
class DistrictCaseReportsE2ETest : public DistrictCaseE2ETest
{
protected:
    void SetUp() override
    {
        DistrictCaseE2ETest::SetUp();
        // Fixed text metrics replace the machine's font measurements, so the layout of the printed
        // report is the same on every run.
        ReportDocument::setDefaultMetrics(std::make_shared<FixedTextMetrics>());
        // Reports written without a dialog, such as the one the e-mail command saves, land in the
        // test's temporary folder.
        ReportFolderPath = folder.path();
        AppTitle = QStringLiteral("Vellamor");
        // The print header is turned on with a fixed text; the PDF test looks for "Records Desk"
        // among the printed texts.
        PrintHdrFlag = QStringLiteral("1");
        PrintHdrText = QStringLiteral("Records Desk");
    }

    void TearDown() override
    {
        // Each hook is reset before the base tear-down, so no recorder that captures a test's
        // locals outlives that test.
        ReportPrinter::setPreviewRecorder({});
        ExternalCommand::setRecorder({});
        ReportDocument::setDefaultMetrics({});
        PrintHdrFlag = QStringLiteral("0");
        PrintHdrText.clear();
        DistrictCaseE2ETest::TearDown();
    }

    // The file's text with the printing date made fixed.
    QString reportText(const QString &name) const
    {
        // The bytes are decoded from the codepage first, so the golden comparison is between
        // Unicode texts.
        QString text = Codepage::toUnicode(folder.read(name));
        // Group 1 keeps the label and its spaces, and everything up to the next CR is replaced, so
        // only the date's value is ignored: "      Date Printed:  <anything>" becomes "      Date
        // Printed:  <date>".
        static const QRegularExpression printed(QStringLiteral("(      Date Printed:  )[^\r]*"));
        text.replace(printed, QStringLiteral("\\1<date>"));
        return text;
    }

    // The golden file; with VELLAMOR_WRITE_GOLDEN set it is first rewritten from actual.
    static QString golden(const QString &name, const QString &actual)
    {
        QFile file(QStringLiteral(VELLAMOR_FIXTURES "/district/") + name);
        // The golden file is rewritten only when the variable is set and the file opens for
        // writing. The same QFile is then reopened for reading, so the text just written comes
        // back and the comparison passes.
        if (qEnvironmentVariableIsSet("VELLAMOR_WRITE_GOLDEN") && file.open(QIODevice::WriteOnly)) {
            file.write(Codepage::fromUnicode(actual));
            file.close();
        }
        // A missing golden file yields an empty string, so the caller's EXPECT_EQ fails rather
        // than crashing.
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return Codepage::toUnicode(file.readAll());
    }
};

TEST_F(DistrictCaseReportsE2ETest, TextReportsMatchTheirGoldenFiles)
{
    auto *civil = openCase<frmCivilCaseDetails>(QStringLiteral("C20"), QStringLiteral("ACME-7"));
    ASSERT_TRUE(runCase(civil));
    civil->PrintToFile(folder.file(QStringLiteral("civil.txt")));
    const QByteArray bytes = folder.read(QStringLiteral("civil.txt"));
    // With CR LF endings a blank line is "\r\n\r\n", so any "\n\n" means some line ended with LF
    // alone.
    EXPECT_TRUE(bytes.contains("\r\n"));
    EXPECT_FALSE(bytes.contains("\n\n"));
    const QString civilText = reportText(QStringLiteral("civil.txt"));
    EXPECT_EQ(civilText, golden(QStringLiteral("civil_report.txt"), civilText));

    auto *nc = openCase<frmNCCaseDetails>(QStringLiteral("N20"));
    ASSERT_TRUE(runCase(nc));
    // Marking the search as stopped before printing produces the stopped variant of the report
    // that the golden file holds.
    nc->SearchStopped = true;
    nc->PrintToFile(folder.file(QStringLiteral("noncivil.txt")));
    const QString ncText = reportText(QStringLiteral("noncivil.txt"));
    EXPECT_EQ(ncText, golden(QStringLiteral("noncivil_stopped_report.txt"), ncText));
}

TEST_F(DistrictCaseReportsE2ETest, SaveDialogEmailAndFailedWrites)
{
    auto *w = openCase<frmCivilCaseDetails>(QStringLiteral("12/345/6"));
    ASSERT_TRUE(runCase(w));
    // Slashes in the case number become hyphens in the suggested name, so "12/345/6" gives
    // "12-345-6 - Case Details.Txt".
    EXPECT_EQ(w->reportFileName(), QStringLiteral("12-345-6 - Case Details.Txt"));
    const QString chosen = folder.file(QStringLiteral("chosen.txt"));
    // The answer is queued before the click that raises the save dialog, and the dialog returns it
    // as the chosen path.
    Prompts::answerText(chosen);
    w->cmdSaveResultToFile->click();
    ASSERT_FALSE(Prompts::asked().isEmpty());
    EXPECT_EQ(Prompts::asked().constLast().kind, QStringLiteral("save"));
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Save Vellamor Report"));
    EXPECT_EQ(Prompts::asked().constLast().text, QStringLiteral("12-345-6 - Case Details.Txt"));
    EXPECT_TRUE(QFile::exists(chosen));

    // A name typed without an extension gets the dialog's default one; one with an extension keeps it.
    const QList<QPair<QString, QString>> typedNames{{"typed", "typed.txt"}, {"notes.log", "notes.log"}};
    for (const auto &[typed, saved] : typedNames) {
        Prompts::answerText(folder.file(typed));
        w->cmdSaveResultToFile->click();
        EXPECT_TRUE(QFile::exists(folder.file(saved))) << saved.toStdString();
    }
    // The name typed without an extension must not also be written as it was typed.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("typed"))));

    QList<ExternalCommand> sent;
    // The commands the window issues are recorded into sent.
    recordCommands(sent);
    w->cmdEmail->click();
    ASSERT_EQ(sent.size(), 1);
    // E-mail first writes the report under its suggested name into ReportFolderPath. The test then
    // checks that this file exists and that its path is the last command argument.
    const QString path = folder.file(QStringLiteral("12-345-6 - Case Details.Txt"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(sent.constFirst().arguments.contains(QStringLiteral("Vellamor - Search Results")));
    EXPECT_TRUE(
        sent.constFirst().arguments.join(QLatin1Char(' ')).contains(QLatin1String("Enter_Recipient_Names_Here")));
    EXPECT_EQ(sent.constFirst().arguments.constLast(), path);

    // A failed write says so and mails nothing.
    ReportFolderPath = folder.file(QStringLiteral("missing-folder"));
    sent.clear();
    const QString unwritable = folder.file(QStringLiteral("no/such/folder/x.txt"));
    Prompts::answerText(unwritable);
    // The queued Ok dismisses the error message that the failed save raises.
    Prompts::answerButton(Prompts::Ok);
    w->cmdSaveResultToFile->click();
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Vellamor - Save to File Error"));
    EXPECT_EQ(Prompts::asked().constLast().text, QStringLiteral("Unable to Save this file: ") + unwritable);
    w->cmdEmail->click();
    EXPECT_TRUE(sent.isEmpty());
    // PrintingToFile must be cleared even after failed writes.
    EXPECT_FALSE(w->PrintingToFile);
}

TEST_F(DistrictCaseReportsE2ETest, PrintedReportsAsPdf)
{
    // The same checks run for a civil and a non-civil window, and SCOPED_TRACE marks which one a
    // failure belongs to.
    for (const bool civilCase : {true, false}) {
        SCOPED_TRACE(civilCase);
        // The static_cast gives both arms of the conditional the common base type.
        DistrictCaseWindow *w =
            civilCase ? static_cast<DistrictCaseWindow *>(openCase<frmCivilCaseDetails>(QStringLiteral("C21")))
                      : openCase<frmNCCaseDetails>(QStringLiteral("N21"));
        ASSERT_TRUE(runCase(w));
        std::unique_ptr<ReportDocument> shown;
        // The recorder copies the document the window would preview, so its pages can be inspected
        // after the click returns.
        ReportPrinter::setPreviewRecorder(
            [&shown](const ReportDocument &document) { shown = std::make_unique<ReportDocument>(document); });
        w->cmdPrintDetails->click();
        ASSERT_TRUE(shown);
        const QList<ReportPage> pages = shown->pages();
        QStringList all;
        for (const ReportPage &page : pages)
            all << page.texts();
        EXPECT_EQ(pages.constFirst().texts().constFirst(),
                  QStringLiteral("Vellamor Case Details for: ") + (civilCase ? "C21" : "N21"));
        EXPECT_TRUE(all.contains(QStringLiteral("Records Desk")));
        EXPECT_TRUE(all.contains(QStringLiteral("End of Docket")));
        EXPECT_TRUE(all.contains(civilCase ? QStringLiteral("Judgments") : QStringLiteral("VIOLATIONS")));
        EXPECT_TRUE(all.contains(QStringLiteral("<------ End of Report ------>")));
        // The footer on the last page carries the page count twice; with a three-page document it
        // reads "Page 3 of 3".
        EXPECT_TRUE(pages.constLast().texts().contains(QStringLiteral("Page %1 of %1").arg(shown->pageCount())));
        const QString pdf = folder.file(QStringLiteral("case.pdf"));
        ASSERT_TRUE(ReportPrinter::writePdf(*shown, pdf));
        // Only the "%PDF" header of the written file is checked.
        EXPECT_TRUE(folder.read(QStringLiteral("case.pdf")).startsWith("%PDF"));
        EXPECT_FALSE(w->PrintingToFile);
        // The recorder captures this iteration's shown, so it is cleared before that variable goes
        // out of scope.
        ReportPrinter::setPreviewRecorder({});
    }
}

TEST_F(DistrictCaseReportsE2ETest, PrintManagerCancelPrintsNothing)
{
    // With alerts on, the print command opens the print manager; with them off, printing goes
    // ahead without asking.
    ShowAlerts = true;
    auto *w = openCase<frmCivilCaseDetails>(QStringLiteral("C22"));
    ASSERT_TRUE(runCase(w));
    bool shown = false;
    ReportPrinter::setPreviewRecorder([&shown](const ReportDocument &) { shown = true; });
    QStringList enabled;
    // The handler lists the enabled boxes, then returns 0, which the print code treats as Cancel.
    Prompts::answerDialog([&enabled](QDialog *dialog) {
        auto *manager = static_cast<dlgPrintMgr *>(dialog);
        for (QCheckBox *box : manager->chkTab) {
            if (box->isEnabled())
                enabled << box->text();
        }
        return 0; // Cancel
    });
    w->cmdPrintDetails->click();
    EXPECT_FALSE(shown);
    // Only the first four enabled boxes are compared, in dialog order.
    EXPECT_EQ(enabled.mid(0, 4), (QStringList{"Summary", "Names", "Docket", "Judgments"}));
    EXPECT_FALSE(w->PrintingToFile);
    // ShowAlerts is restored here by the test itself, because TearDown leaves it alone.
    ShowAlerts = false;
}

TEST_F(DistrictCaseReportsE2ETest, TheSummaryIsPrintedWheneverItsBoxIsCheckedRetrievedOrNot)
{
    // A window whose summary was never retrieved (its turn never comes), printed through the main
    // window's Print command.
    auto *w = openCase<frmCivilCaseDetails>(QStringLiteral("C23"));
    // With Timer1 stopped the window never takes its turn, so no tab is retrieved; the assert
    // confirms Summary is neither Complete nor Incomplete.
    w->Timer1.stop();
    ASSERT_FALSE(w->Tabs[DistrictCase::Summary].Complete || w->Tabs[DistrictCase::Summary].Incomplete);
    QStringList printed;
    ReportPrinter::setPreviewRecorder([&printed](const ReportDocument &document) {
        for (const ReportPage &page : document.pages())
            printed << page.texts();
    });

    // Alerts off: the title, the particulars and the Summary section, without asking.
    w->PrintDirect();
    EXPECT_TRUE(printed.contains(QStringLiteral("Vellamor Case Details for: C23")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Summary")));
    // Printing with alerts off raised no prompt at all.
    EXPECT_TRUE(Prompts::asked().isEmpty());

    // Alerts on: the Summary box cannot be chosen but stays checked, and OK prints it.
    ShowAlerts = true;
    printed.clear();
    bool summaryEnabled = true;
    bool summaryChecked = false;
    Prompts::answerDialog([&](QDialog *dialog) {
        auto *manager = static_cast<dlgPrintMgr *>(dialog);
        // chkTab[0] is the Summary box, the first label seen in the cancel test.
        summaryEnabled = manager->chkTab[0]->isEnabled();
        summaryChecked = manager->chkTab[0]->isChecked();
        // The state is read before Clear All. Summary is still expected in the output afterwards,
        // so Clear All leaves the disabled box in the print.
        manager->cmdClearAll->click();
        manager->OKButton->click();
        return manager->result();
    });
    w->PrintDirect();
    EXPECT_FALSE(summaryEnabled);
    EXPECT_TRUE(summaryChecked);
    EXPECT_TRUE(printed.contains(QStringLiteral("Summary")));
    ShowAlerts = false;
}

TEST_F(DistrictCaseReportsE2ETest, OkWithNothingCheckedSaysThereIsNothingToPrint)
{
    ShowAlerts = true;
    // In this non-civil window, Clear All followed by OK leaves no section to print.
    auto *w = openCase<frmNCCaseDetails>(QStringLiteral("N22"));
    ASSERT_TRUE(runCase(w));
    bool shown = false;
    ReportPrinter::setPreviewRecorder([&shown](const ReportDocument &) { shown = true; });
    Prompts::answerDialog([](QDialog *dialog) {
        auto *manager = static_cast<dlgPrintMgr *>(dialog);
        manager->cmdClearAll->click();
        manager->OKButton->click();
        return manager->result();
    });
    // The queued Ok dismisses the "nothing to print" message.
    Prompts::answerButton(Prompts::Ok);
    w->cmdPrintDetails->click();
    EXPECT_FALSE(shown);
    ASSERT_FALSE(Prompts::asked().isEmpty());
    EXPECT_EQ(Prompts::asked().constLast().kind, QStringLiteral("message"));
    EXPECT_EQ(Prompts::asked().constLast().text,
              QStringLiteral("No Case Details were selected, so there is nothing to print."));
    ShowAlerts = false;
}

} // namespace
} // namespace district_e2e
