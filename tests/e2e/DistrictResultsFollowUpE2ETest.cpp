// What a district results window does with its rows once its search has ended: opening the
// Superior, civil and non-civil case windows, searching the cases of checked persons, sorting,
// and its reports (printed as PDF, saved, e-mailed).

#include "DistrictResultsE2EFixture.h"

#include "casedetails/frmCaseDetails.h"
#include "courts/WaDiscis.h"
#include "district/frmCivilCaseDetails.h"
#include "district/frmNCCaseDetails.h"
#include "platform/ExternalCommand.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPrinter.h"
#include "platform/TextMetrics.h"
#include "support/CommandRecorder.h"
#include "testserver/CaseRecords.h"
#include "testserver/DistrictCaseRecords.h"

#include <QFile>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using namespace district_e2e;

// Exercises what a district results window does after its search has ended. Rows open case windows
// of the kind the row names, checked persons are searched again under the window's own key, header
// clicks sort, and reports go to a preview, a PDF, a file or mail. Each test runs a search through
// searched(), which opens the window with the client tag acme and waits for it to end.
// DistrictFollowUpE2ETest loads the shipped court list and fixed report metrics before each test
// and clears the preview and command recorders afterwards. openWindows finds the case windows a
// row opened by scanning top-level widgets, and ranToEnd drives a case window's own requests to
// completion.
template <class Window> QList<Window *> openWindows()
{
    QList<Window *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(w))
            out << window;
    }
    return out;
}

class DistrictFollowUpE2ETest : public DistrictE2ETest
{
protected:
    void SetUp() override
    {
        // The court list must be copied into the test folder and must load at least one court,
        // because the case windows name their court from it.
        DistrictE2ETest::SetUp();
        folder.copyShipped(QStringLiteral("wadisciscts.txt"));
        ASSERT_GT(LoadDiscisCourts(), 0);
        // Fixed text metrics become the report default, so report layout and paging do not depend
        // on the fonts of the machine.
        ReportDocument::setDefaultMetrics(std::make_shared<FixedTextMetrics>());
        // Reports written before mailing go into the test folder.
        ReportFolderPath = folder.path();
    }

    void TearDown() override
    {
        // The recorders and metrics are reset before the base TearDown, so no later test inherits
        // them.
        ReportPrinter::setPreviewRecorder({});
        ExternalCommand::setRecorder({});
        ReportDocument::setDefaultMetrics({});
        DistrictE2ETest::TearDown();
    }

    template <class Window> Window *searched(const QStringList &lines, bool addresses = false)
    {
        // Uses EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in
        // functions returning void.
        auto *w = openDistrict<Window>(lines, QStringLiteral("acme"), addresses);
        EXPECT_TRUE(runToEnd(w));
        return w;
    }
};

TEST_F(DistrictFollowUpE2ETest, RowsOpenTheirOwnKindOfCaseWindow)
{
    auto *w = searched<frmDiscisNCNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("M17"), false)});
    // The ClientMatter set here must show up in the case window the row opens.
    w->ClientMatter = QStringLiteral("ACME");
    ASSERT_EQ(w->listview1->topLevelItemCount(), 3);
    QTreeWidgetItem *nonCivil = w->listview1->topLevelItem(0);
    QTreeWidgetItem *civil = w->listview1->topLevelItem(1);
    QTreeWidgetItem *superior = w->listview1->topLevelItem(2);
    const QString ncNumber = nonCivil->text(1);
    const QString cvNumber = civil->text(1);

    // Not logged in: the prompt only.
    LoggedIn = false;
    Prompts::answerButton(Prompts::No);
    w->listview1->setCurrentItem(nonCivil);
    w->listview1_DblClick();
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Cannot Perform Search! Not Logged In to Vellamor"));
    EXPECT_TRUE(openWindows<frmNCCaseDetails>().isEmpty());
    EXPECT_EQ(nonCivil->text(1), ncNumber);
    EXPECT_TRUE(QueueForm().FIFO.keys().isEmpty());
    LoggedIn = true;

    // Logged in again, the same current row opens a non-civil window with the row's number, type
    // and court, and the row's number gains the ">>" opened mark.
    w->listview1_DblClick();
    ASSERT_EQ(openWindows<frmNCCaseDetails>().size(), 1);
    const frmNCCaseDetails *nc = openWindows<frmNCCaseDetails>().constFirst();
    EXPECT_EQ(nc->txtCaseNumber, ncNumber);
    EXPECT_EQ(nc->txtCaseType, QStringLiteral("CN"));
    EXPECT_EQ(nc->txtCourtCode, QStringLiteral("M17"));
    EXPECT_EQ(nc->ClientMatter, QStringLiteral("ACME"));
    EXPECT_EQ(nc->lblCourtName->text(), QStringLiteral("Everett Municipal Court (Municipal)"));
    EXPECT_EQ(nc->windowTitle(),
              ncNumber + QStringLiteral(" - Snohomish County - Everett Municipal Court (Municipal)"));
    EXPECT_EQ(nonCivil->text(1), QStringLiteral(">>") + ncNumber);

    // The Retrieve button does what the double-click does: a civil row opens a civil window.
    w->listview1->setCurrentItem(civil);
    w->cmdSearchResults[0]->click();
    ASSERT_EQ(openWindows<frmCivilCaseDetails>().size(), 1);
    const frmCivilCaseDetails *cv = openWindows<frmCivilCaseDetails>().constFirst();
    EXPECT_EQ(cv->txtCaseType, QStringLiteral("CV"));
    EXPECT_EQ(cv->lblCourtName->text(), QStringLiteral("Snohomish Cty. / Everett Municipal Court (Municipal)"));

    // The third row is a Superior Court case, so it opens the Superior case window instead.
    w->listview1->setCurrentItem(superior);
    w->listview1_DblClick();
    ASSERT_EQ(openWindows<frmCaseDetails>().size(), 1);
    frmCaseDetails *sup = openWindows<frmCaseDetails>().constFirst();
    EXPECT_EQ(sup->txtCaseNumber, QStringLiteral("01-1-71384-3"));
    EXPECT_EQ(sup->txtCountyName, QStringLiteral("King"));
    EXPECT_EQ(sup->lblCourtName->text(), QStringLiteral("King County, Washington Superior Courts"));
    EXPECT_EQ(sup->lblCaseDetailsHdr->text(), QStringLiteral("Case Details (01-1-71384-3)"));
    EXPECT_EQ(sup->windowTitle(), QStringLiteral("01-1-71384-3 - King County Superior Courts"));
    // Its Timer1 is stopped so it does not run its own request in this test.
    sup->Timer1.stop();

    const QStringList log = folder.logLines();
    const QString s = Sep;
    // Each logged request carries the case number, type and court code in fixed places between
    // separators; the Superior one is a summary request.
    EXPECT_TRUE(log.contains(QStringLiteral("Discis NCC Search Request: WADISCIS") + s + s + s + s + ncNumber + s +
                             QStringLiteral("CN") + s + QStringLiteral("M17") + s + QStringLiteral("IN") + s +
                             QStringLiteral("NCC") + s + s));
    EXPECT_TRUE(log.contains(QStringLiteral("Discis CIVI Search Request: WADISCIS") + s + s + s + s + cvNumber + s +
                             QStringLiteral("CV") + s + QStringLiteral("M17") + s + QStringLiteral("CV") + s +
                             QStringLiteral("CIVI") + s + s));
    EXPECT_TRUE(log.contains(QStringLiteral("Summary Request: WASUP") + s + QStringLiteral("SUMMARY") + s +
                             QStringLiteral("01-1-71384-3") + s + QStringLiteral("King") + s + s));
    // Each opened window waits behind the others with a key of its own.
    EXPECT_EQ(QueueForm().FIFO.keys().size(), 3);
}

TEST_F(DistrictFollowUpE2ETest, ACaseWindowOpenedFromARowAsksForThatRowsCase)
{
    (*server)->script().add(DistrictCaseRecords::rules());
    auto *w = searched<frmDiscisNCNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("M17"), false)});
    // With ClientMatter cleared, the frames below are compared with no client part.
    w->ClientMatter.clear();
    ASSERT_EQ(w->listview1->topLevelItemCount(), 3);
    QTreeWidgetItem *nonCivil = w->listview1->topLevelItem(0);
    QTreeWidgetItem *civil = w->listview1->topLevelItem(1);
    const QString ncNumber = nonCivil->text(1);
    const QString cvNumber = civil->text(1);

    w->listview1->setCurrentItem(nonCivil);
    w->listview1_DblClick();
    w->listview1->setCurrentItem(civil);
    w->listview1_DblClick();
    ASSERT_EQ(openWindows<frmNCCaseDetails>().size(), 1);
    ASSERT_EQ(openWindows<frmCivilCaseDetails>().size(), 1);
    frmNCCaseDetails *nc = openWindows<frmNCCaseDetails>().constFirst();
    frmCivilCaseDetails *cv = openWindows<frmCivilCaseDetails>().constFirst();
    // What the row gives the window before anything is fetched.
    EXPECT_EQ(nc->lblCaseNo->text(), ncNumber);
    EXPECT_EQ(nc->lblName->text(), nonCivil->text(0).trimmed());
    EXPECT_EQ(nc->lblDateFiled->text(), nonCivil->text(7));
    EXPECT_EQ(cv->lblCaseNo->text(), cvNumber);
    EXPECT_EQ(cv->lblCaseTitle->text(), QStringLiteral("Pending .."));
    EXPECT_EQ(cv->lblDateFiled->text(), civil->text(7));

    // Each window's summary request is built from its row's own values.
    (*server)->clearReceived();
    // Both windows' timers are started at 10 ms so that they take their turns one after the other.
    for (DistrictCaseWindow *c : {static_cast<DistrictCaseWindow *>(nc), static_cast<DistrictCaseWindow *>(cv)}) {
        c->Timer1.setInterval(10);
        c->Timer1.start();
    }
    // A case window counts as finished when its loop has ended, its key has left the queue and its
    // print button is enabled.
    const auto finished = [](const DistrictCaseWindow *c) {
        return !c->loopRunning() && !RequestTurn::isQueued(c->txtMasterKey) && c->cmdPrintDetails->isEnabled();
    };
    ASSERT_TRUE(Waits::waitUntil([&] { return finished(nc) && finished(cv); }, 8000));
    const QString s = Sep;
    // The frames arrive in the order the windows were opened, each built from its own row's
    // number, type and court.
    EXPECT_EQ((*server)->receivedFrames(),
              (QStringList{QStringLiteral("WADISCIS") + s + s + s + s + ncNumber + s + QStringLiteral("CN") + s +
                               QStringLiteral("M17") + s + QStringLiteral("IN") + s + QStringLiteral("NCNCC") + s + s,
                           QStringLiteral("WADISCIS") + s + s + s + s + cvNumber + s + QStringLiteral("CV") + s +
                               QStringLiteral("M17") + s + QStringLiteral("CV") + s + QStringLiteral("CIVI") + s + s}));
    EXPECT_EQ(cv->lblStatus->text(), QStringLiteral("Search Complete"));
    EXPECT_EQ(nc->lblStatus->text(), QStringLiteral("Search Complete"));
}

TEST_F(DistrictFollowUpE2ETest, ColumnsHoldTheirCaptionsAndCells)
{
    auto *w = searched<frmDiscisNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("M17"), true)});
    QTreeWidget *list = w->listview1;
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // Metrics of the list's own font are used to measure each cell's text.
    const QFontMetrics metrics(list->font());
    const auto cellsFit = [&] {
        for (int c = 0; c < 8; ++c) {
            SCOPED_TRACE(list->headerItem()->text(c).toStdString());
            // Each column is at least as wide as its header hint and strictly wider than every
            // cell's text in it.
            EXPECT_GE(list->columnWidth(c), list->header()->sectionSizeHint(c));
            for (int r = 0; r < list->topLevelItemCount(); ++r)
                EXPECT_GT(list->columnWidth(c), metrics.horizontalAdvance(list->topLevelItem(r)->text(c)));
        }
    };
    cellsFit();
    // The opened mark makes a case number longer.
    list->setCurrentItem(list->topLevelItem(2));
    w->listview1_DblClick();
    ASSERT_TRUE(list->topLevelItem(2)->text(1).startsWith(QLatin1String(">>")));
    cellsFit();
}

TEST_F(DistrictFollowUpE2ETest, AWindowInTheMainAreaIsWideEnoughForItsButtons)
{
    // A 1250-pixel-wide main area holds the window as a subwindow.
    QMdiArea area;
    area.resize(1250, 900);
    area.show();
    auto *w = openDistrict<frmDiscisNCNameResults>({discisLine(QStringLiteral("MIXED"), QStringLiteral("M17"), false)});
    area.addSubWindow(w);
    w->showWindow();
    Waits::pumpEvents();
    // The window is never narrower than its minimum size hint, checked before the search and after
    // each view swap.
    EXPECT_GE(w->width(), w->minimumSizeHint().width());
    ASSERT_TRUE(runToEnd(w));
    // The views swap their button captions for longer ones.
    for (int i = 0; i < 2; ++i) {
        w->cmdViewDupes_Click();
        Waits::pumpEvents();
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->cmdSearchResults[0]->text().toStdString();
    }
}

// A persons list turned into the list of their cases takes longer texts and widens its window:
// the window stays inside the area, however near its right edge it stood.
TEST_F(DistrictFollowUpE2ETest, AWindowThatWidensStaysInsideTheArea)
{
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    auto *w = openDistrict<frmDiscisNCNameResults>(
        {discisLine(QStringLiteral("DUPES"), QStringLiteral("*SW"), false, QStringLiteral("SNCI"))},
        QStringLiteral("acme"));
    QMdiSubWindow *frame = area.addSubWindow(w);
    w->showWindow();
    Waits::pumpEvents();
    const QRect inside(QPoint(0, 0), area.viewport()->size());
    // The frame is placed flush with the viewport's right edge: x is the viewport width minus the
    // frame width, and y is 40.
    frame->move(inside.width() - frame->width(), 40);
    ASSERT_TRUE(runToEnd(w));
    ASSERT_TRUE(w->DuplicatesShown);
    EXPECT_TRUE(inside.contains(frame->geometry()));
    // The width before the swap to cases. It must grow, yet the frame has to stay within the
    // viewport.
    const int width = frame->width();
    w->lvDupe->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->cmdSearchResults[0]->click();
    ASSERT_TRUE(Waits::waitUntil([w] { return !RequestTurn::isQueued(w->txtMasterKey) && done(w); }, 8000));
    Waits::pumpEvents();
    ASSERT_FALSE(w->DuplicatesShown);
    EXPECT_GT(frame->width(), width);
    EXPECT_TRUE(inside.contains(frame->geometry()))
        << frame->x() << "," << frame->y() << " " << frame->width() << "x" << frame->height();
    EXPECT_GE(w->width(), w->minimumSizeHint().width());
}

TEST_F(DistrictFollowUpE2ETest, ARowWhoseFieldsCannotGoIntoARequestDoesNotOpen)
{
    ScriptRule rule;
    // Drops the last character of the line, and the window's request gets Sep appended again.
    rule.prefix = discisLine(QStringLiteral("BADROW"), QStringLiteral("M17"), false).chopped(1);
    // The case-number field carries characters that the window must not put into a request.
    rule.reply.lines = {QStringLiteral("BAD, ROW~C1^^CAC:X^^~M17~Everett~CN~Open~DEF~1/2/2010~"),
                        QStringLiteral("EOF~")};
    (*server)->script().add(rule);
    auto *w = searched<frmDiscisNCNameResults>({rule.prefix + Sep});
    w->listview1->setCurrentItem(w->listview1->topLevelItem(0));
    w->listview1_DblClick();
    EXPECT_TRUE(openWindows<frmNCCaseDetails>().isEmpty());
    EXPECT_TRUE(QueueForm().FIFO.keys().isEmpty());
    // The refusal is logged as the last line, and no window or key is created.
    EXPECT_TRUE(folder.logLines().constLast().startsWith(QStringLiteral("Refused To Open a Case.")));
}

TEST_F(DistrictFollowUpE2ETest, CheckedPersonsAreSearchedInTheWindowsNextTurn)
{
    auto *w = searched<frmDiscisNCNameResults>(
        {discisLine(QStringLiteral("DUPES"), QStringLiteral("*SW"), false, QStringLiteral("SNCI"))});
    (*server)->clearReceived();
    // Nothing checked.
    Prompts::answerButton(Prompts::Ok);
    w->cmdSearchResults[0]->click();
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Vellamor - Invalid Request .."));
    EXPECT_EQ(Prompts::asked().constLast().text,
              QStringLiteral("No Name(s) Selected. Please place a checkmark next to the name(s) to retrieve."));
    EXPECT_TRUE(QueueForm().FIFO.keys().isEmpty());

    w->lvDupe->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->lvDupe->topLevelItem(2)->setCheckState(0, Qt::Checked);
    // A 60-second interval keeps the window waiting, so the second press finds its key still
    // queued.
    w->Timer1.setInterval(60000);
    w->cmdSearchResults[0]->click();
    // A second press while the key waits queues nothing more.
    w->cmdSearchResults[0]->click();
    EXPECT_EQ(QueueForm().FIFO.keys(), QStringList{w->txtMasterKey});
    // Row 0 gets the ">>" mark once it is queued; row 1 is unchecked and keeps its name.
    EXPECT_EQ(w->lvDupe->topLevelItem(0)->text(0), QStringLiteral(">>DUPES, JOHN A"));
    EXPECT_EQ(w->lvDupe->topLevelItem(1)->text(0), QStringLiteral("DUPES, JOHN B"));
    // The interval is shortened to 10 ms and the timer restarted, so the turn comes soon.
    w->Timer1.setInterval(10);
    w->Timer1.start();
    ASSERT_TRUE(Waits::waitUntil([w] { return !RequestTurn::isQueued(w->txtMasterKey) && done(w); }, 8000));
    const QString s = Sep;
    // One search frame per checked person, in list order, each built from that person's columns
    // and the window's original search name.
    const QString first = QStringList{"WADISCIS", "SEARCH", "SMITH, JOHN Q", "DUPES, JOHN A", "M", "3/4/1970",
                                      "W",        "5-10",   "180",           "BROWN HAIR",    "",  "1",
                                      "SNCINMD",  ""}
                              .join(s);
    const QString second = QStringList{"WADISCIS", "SEARCH", "SMITH, JOHN Q", "DUPES, JON", "F", "12/1/1980",
                                       "B",        "5-04",   "130",           "",           "",  "3",
                                       "SNCINMD",  ""}
                               .join(s);
    EXPECT_EQ((*server)->receivedFrames(),
              (QStringList{tagged(first, QStringLiteral("acme")), tagged(second, QStringLiteral("acme"))}));
    // The two persons' searches together gave four case rows, so the window switches to the cases
    // list.
    EXPECT_EQ(w->listview1->topLevelItemCount(), 4);
    EXPECT_FALSE(w->DuplicatesShown);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("Search Complete:    4 Cases Retrieved."));
    EXPECT_EQ(w->cmdViewDupes->text(), QStringLiteral("&View Duplicates"));
    // A row searched before keeps one mark when it is searched again.
    EXPECT_EQ(w->lvDupe->topLevelItem(0)->text(0), QStringLiteral(">>DUPES, JOHN A"));
}

TEST_F(DistrictFollowUpE2ETest, PersonsOfTheSearchWithAddressesAreSearchedByTheirIdentifiers)
{
    auto *w = searched<frmDiscisNCNameResults>(
        {discisLine(QStringLiteral("ADDRESS"), QStringLiteral("*SW"), false, QStringLiteral("DND"))}, true);
    (*server)->clearReceived();
    ASSERT_EQ(w->lvDupe->topLevelItemCount(), 2);
    // Only the second person is checked, so exactly one frame is sent.
    w->lvDupe->topLevelItem(1)->setCheckState(0, Qt::Checked);
    w->cmdSearchResults[0]->click();
    ASSERT_TRUE(Waits::waitUntil([w] { return !RequestTurn::isQueued(w->txtMasterKey) && done(w); }, 8000));
    // The address layout builds a shorter frame, 10 fields against the 14 of the persons layout
    // above.
    const QString line =
        QStringList{"WADISCIS", "SEARCH", "SMITH, JOHN Q", "ADDRESS, JOHN B", "M", "7/9/1965", "C3", "D4", "DNDND", ""}
            .join(QString(Sep));
    EXPECT_EQ((*server)->receivedFrames(), QStringList{tagged(line, QStringLiteral("acme"))});
    EXPECT_EQ(w->listview1->topLevelItemCount(), 2);
}

TEST_F(DistrictFollowUpE2ETest, HeaderClicksSortWithTheirImages)
{
    ScriptRule rule;
    rule.prefix = discisLine(QStringLiteral("SORT"), QStringLiteral("M17"), true).chopped(1);
    // Four rows with names B, C, A and D, case numbers that include negatives, and dates that
    // include an empty one.
    rule.reply.lines = {QStringLiteral("B~10~M17~E~CV~O~P~1/15/2010~"), QStringLiteral("C~-5~M17~E~CV~O~P~12/1/2009~"),
                        QStringLiteral("A~9~M17~E~CV~O~P~~"), QStringLiteral("D~-10~M17~E~CV~O~P~2/1/2011~"),
                        QStringLiteral("EOF~")};
    (*server)->script().add(rule);
    auto *w = searched<frmDiscisNameResults>({rule.prefix + Sep});
    const auto column = [w](int c) {
        QStringList out;
        for (int i = 0; i < w->listview1->topLevelItemCount(); ++i)
            out << w->listview1->topLevelItem(i)->text(c);
        return out;
    };
    // The first click on a text column sorts descending.
    w->listview1_ColumnClick(0);
    EXPECT_EQ(column(0), (QStringList{"D", "C", "B", "A"}));
    EXPECT_EQ(w->SortedByColumn, QStringLiteral("Name"));
    w->listview1_ColumnClick(0);
    EXPECT_EQ(column(0), (QStringList{"A", "B", "C", "D"}));
    // After an ascending sort a number column sorts descending, then ascending; texts stay.
    w->listview1_ColumnClick(1);
    EXPECT_EQ(column(1), (QStringList{"10", "9", "-5", "-10"}));
    w->listview1_ColumnClick(1);
    EXPECT_EQ(column(1), (QStringList{"-10", "-5", "9", "10"}));
    EXPECT_EQ(w->SortedByColumn, QStringLiteral("Case No."));
    EXPECT_FALSE(w->listview1->headerItem()->icon(1).isNull());
    // Only the sorted column's header carries the image.
    EXPECT_TRUE(w->listview1->headerItem()->icon(0).isNull());
    // Dates as dates, the empty date first when ascending.
    w->listview1_ColumnClick(7);
    EXPECT_EQ(column(7), (QStringList{"2/1/2011", "1/15/2010", "12/1/2009", ""}));
    w->listview1_ColumnClick(7);
    EXPECT_EQ(column(7), (QStringList{"", "12/1/2009", "1/15/2010", "2/1/2011"}));
    EXPECT_EQ(w->SortedByColumn, QStringLiteral("Vio./File Date"));
}

TEST_F(DistrictFollowUpE2ETest, PrintedReportsOfBothListsAsPdf)
{
    // BULK60 gives 60 case rows, enough for at least two pages.
    auto *w = searched<frmDiscisNCNameResults>({discisLine(QStringLiteral("BULK60"), QStringLiteral("M17"), false)});
    QList<std::shared_ptr<ReportDocument>> shown;
    // The recorder keeps a copy of each document instead of opening a preview.
    ReportPrinter::setPreviewRecorder(
        [&shown](const ReportDocument &document) { shown << std::make_shared<ReportDocument>(document); });
    w->cmdSearchResults[2]->click();
    ASSERT_EQ(shown.size(), 1);
    const ReportDocument &cases = *shown.constFirst();
    EXPECT_GE(cases.pageCount(), 2);
    const QList<ReportPage> pages = cases.pages();
    const QStringList first = pages.constFirst().texts();
    EXPECT_EQ(first.constFirst(), QStringLiteral("Vellamor Search Results for: SMITH, JOHN Q"));
    EXPECT_TRUE(first.contains(QStringLiteral("L.E.A.")));
    EXPECT_TRUE(first.contains(QStringLiteral("ACME")));
    for (int i = 0; i < pages.size(); ++i) {
        // A page of rows repeats the column headings (a page of the closing lines has none).
        if (i + 1 < pages.size())
            EXPECT_TRUE(pages.at(i).texts().contains(QStringLiteral("Participant Name"))) << i;
        // Every page, the last included, is numbered "Page i of n".
        EXPECT_TRUE(pages.at(i).texts().contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size()))) << i;
    }
    QStringList all;
    for (const ReportPage &page : pages)
        all << page.texts();
    EXPECT_TRUE(all.contains(QStringLiteral("This search found 60 Matching Records")));
    EXPECT_TRUE(all.contains(QStringLiteral("<------ End of Report ------>")));
    EXPECT_TRUE(folder.logLines().contains(QStringLiteral("Paper Size: 1 Orientation: 2")));
    const QString pdf = folder.file(QStringLiteral("cases.pdf"));
    // The recorded document is also written as a PDF, and the file must begin with the PDF
    // signature.
    ASSERT_TRUE(ReportPrinter::writePdf(cases, pdf));
    EXPECT_TRUE(folder.read(QStringLiteral("cases.pdf")).startsWith("%PDF"));

    // The persons report while the persons list is shown; the main window's Print still prints
    // the cases.
    auto *p = searched<frmDiscisNCNameResults>(
        {discisLine(QStringLiteral("DUPES"), QStringLiteral("*SW"), false, QStringLiteral("SNCI"))});
    // With the persons list shown, the print button gives the persons report, with its Notes
    // column and a count of 3.
    p->cmdSearchResults[2]->click();
    ASSERT_EQ(shown.size(), 2);
    const QStringList persons = shown.at(1)->pages().constFirst().texts();
    EXPECT_TRUE(persons.contains(QStringLiteral("Notes")));
    EXPECT_TRUE(persons.contains(QStringLiteral("This search found 3 Matching Records")));
    // PrintDirect reports the cases list, which is empty in this window, hence 0 records.
    p->PrintDirect();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(
        shown.at(2)->pages().constFirst().texts().contains(QStringLiteral("This search found 0 Matching Records")));
}

TEST_F(DistrictFollowUpE2ETest, SaveAndEmailWriteTheTextReportFirst)
{
    auto *w = searched<frmDiscisNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("M17"), true)});
    // A title with '/' in it: the suggested file name turns each '/' into '-' and adds ".Txt", so
    // "3/4 ../Snohomish" becomes "3-4 ..-Snohomish".
    w->setWindowTitle(QStringLiteral("SMITH, JOHN in 3/4 ../Snohomish"));
    const QString chosen = folder.file(QStringLiteral("chosen.txt"));
    // The text answer is the path the save dialog returns.
    Prompts::answerText(chosen);
    w->cmdSaveResultToFile->click();
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Save Vellamor Report"));
    EXPECT_EQ(Prompts::asked().constLast().text, QStringLiteral("SMITH, JOHN in 3-4 ..-Snohomish.Txt"));
    const QByteArray saved = folder.read(QStringLiteral("chosen.txt"));
    EXPECT_TRUE(saved.startsWith("Vellamor Search Results for: SMITH, JOHN Q\r\n"));
    EXPECT_TRUE(saved.contains("This search found 3 Matching Records\r\n"));

    // A path that cannot be written says so.
    const QString bad = folder.file(QStringLiteral("missing/x.txt"));
    Prompts::answerText(bad);
    Prompts::answerButton(Prompts::Ok);
    w->cmdSaveResultToFile->click();
    EXPECT_EQ(Prompts::asked().constLast().title, QStringLiteral("Vellamor - Save to File Error"));
    EXPECT_EQ(Prompts::asked().constLast().text, QStringLiteral("Unable to Save this file: ") + bad);

    QList<ExternalCommand> sent;
    // Commands are recorded into sent instead of being run.
    recordCommands(sent);
    w->cmdEmail->click();
    ASSERT_EQ(sent.size(), 1);
    // Mail first writes the report into ReportFolderPath under the suggested name and passes that
    // path as the last argument.
    const QString path = folder.file(QStringLiteral("SMITH, JOHN in 3-4 ..-Snohomish.Txt"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(sent.constFirst().arguments.constLast(), path);
    EXPECT_TRUE(sent.constFirst().arguments.contains(QStringLiteral("Vellamor - Search Results")));
    // No mail when the report could not be written.
    ReportFolderPath = folder.file(QStringLiteral("missing-folder"));
    sent.clear();
    w->cmdEmail->click();
    EXPECT_TRUE(sent.isEmpty());
}

} // namespace

namespace {

using namespace district_e2e;

// The window a row opened: the newest top-level window.
QWidget *openedSince(const QList<QWidget *> &before)
{
    // Compares against the widget list taken before the double-click. It returns the first new
    // widget that is a case window type, or null when none opened.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!before.contains(top) && (top->inherits("DistrictCaseWindow") || top->inherits("frmCaseDetails")))
            return top;
    }
    return nullptr;
}

// Runs a case window a row opened until its requests are done.
bool ranToEnd(QWidget *window)
{
    // District case windows also wait for their print button to be enabled; Superior windows skip
    // that check. Both get Timer1 at 10 ms so their turn comes quickly, and both wait up to 8000
    // ms.
    if (auto *d = qobject_cast<DistrictCaseWindow *>(window)) {
        d->Timer1.setInterval(10);
        return Waits::waitUntil(
            [d] {
                return !d->loopRunning() && !d->Timer1.isActive() && !d->TmrSearchOnDemand.isActive() &&
                       !RequestTurn::isQueued(d->txtMasterKey) && d->cmdPrintDetails->isEnabled();
            },
            8000);
    }
    auto *c = qobject_cast<frmCaseDetails *>(window);
    // Any other widget, including a null from openedSince, gives false, because qobject_cast of
    // null is null.
    if (c == nullptr)
        return false;
    c->Timer1.setInterval(10);
    return Waits::waitUntil(
        [c] {
            return !c->loopRunning() && !c->Timer1.isActive() && !c->TmrSearchOnDemand.isActive() &&
                   !RequestTurn::isQueued(c->txtMasterKey);
        },
        8000);
}

// Every case a district search lists opens as its row showed it: the person, the date and the
// type, in the non-civil, civil and Superior Court windows alike, and the cases of a chosen
// person are that person's.
TEST_F(DistrictFollowUpE2ETest, EveryListedCaseOpensWithThePersonDateAndTypeOfItsRow)
{
    (*server)->script().add(CaseRecords::rules());
    (*server)->script().add(DistrictCaseRecords::rules());
    WaDisclaimerAccepted = true;
    // Makes the row current, notes the top-level widgets, double-clicks and returns whatever case
    // window appeared.
    const auto openRow = [](DistrictResultsWindow *w, int i) {
        w->listview1->setCurrentItem(w->listview1->topLevelItem(i));
        const QList<QWidget *> before = QApplication::topLevelWidgets();
        w->listview1_DblClick();
        return openedSince(before);
    };

    auto *w = searched<frmDiscisNCNameResults>({discisLine(QStringLiteral("SMITH"), QStringLiteral("M17"), false)});
    ASSERT_EQ(w->listview1->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem *row = w->listview1->topLevelItem(i);
        const QString name = row->text(0);
        const QString date = row->text(7);
        SCOPED_TRACE(name.toStdString() + " " + row->text(1).toStdString());
        QWidget *opened = openRow(w, i);
        ASSERT_TRUE(ranToEnd(opened));
        // The row's kind decides the window type, and each branch checks the fields that window
        // shows against the row.
        if (auto *nc = qobject_cast<frmNCCaseDetails *>(opened)) {
            EXPECT_EQ(nc->lblName->text(), name);
            EXPECT_EQ(nc->lblDateFiled->text(), date);
            EXPECT_EQ(nc->lblSex->text(), QStringLiteral("M"));
            EXPECT_EQ(nc->lblCaseType->text(), QStringLiteral("Criminal Non-Traffic")); // "CN"
        } else if (auto *cv = qobject_cast<frmCivilCaseDetails *>(opened)) {
            EXPECT_TRUE(cv->lblCaseTitle->text().contains(name)) << cv->lblCaseTitle->text().toStdString();
            EXPECT_EQ(cv->lblDateFiled->text(), date);
        } else {
            auto *sup = qobject_cast<frmCaseDetails *>(opened);
            ASSERT_NE(sup, nullptr);
            EXPECT_TRUE(sup->lblCaseTitle->text().contains(name)) << sup->lblCaseTitle->text().toStdString();
            EXPECT_EQ(sup->lblDateFiled->text(), date);
            EXPECT_EQ(sup->lblTopFrameCaseType->text(), QStringLiteral("Criminal")); // "CR"
        }
    }

    // After only DUPES, JOHN A is checked and retrieved, both resulting rows must open showing
    // that person's name and sex.
    auto *dupes = searched<frmDiscisNCNameResults>(
        {discisLine(QStringLiteral("DUPES"), QStringLiteral("*SW"), false, QStringLiteral("SNCI"))});
    dupes->lvDupe->topLevelItem(0)->setCheckState(0, Qt::Checked); // DUPES, JOHN A, M
    dupes->cmdSearchResults[0]->click();
    ASSERT_TRUE(Waits::waitUntil([dupes] { return !RequestTurn::isQueued(dupes->txtMasterKey) && done(dupes); }, 8000));
    ASSERT_EQ(dupes->listview1->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString date = dupes->listview1->topLevelItem(i)->text(7);
        auto *nc = qobject_cast<frmNCCaseDetails *>(openRow(dupes, i));
        ASSERT_NE(nc, nullptr);
        ASSERT_TRUE(ranToEnd(nc));
        EXPECT_EQ(nc->lblName->text(), QStringLiteral("DUPES, JOHN A"));
        EXPECT_EQ(nc->lblSex->text(), QStringLiteral("M"));
        EXPECT_EQ(nc->lblDateFiled->text(), date);
    }
}

} // namespace
