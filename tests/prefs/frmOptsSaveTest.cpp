// OK, Cancel and the dialog's other commands: what OK writes to options.ini and applies to the
// program and the search form, the port check, the report-folder picker and the restore buttons.

#include "prefs/OptionsDialogFixture.h"

#include "core/CSetting.h"
#include "platform/Waits.h"
#include "support/WhileBoxWaits.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace OptionsDialogTesting;

namespace {

// A complete options.ini as the dialog leaves it once it has been opened.
QByteArray fullOptions(const QString &reports)
{
    // Every key the dialog shows is present here, so when a test changes controls, only the
    // changed keys should differ after OK. The shown values are EnableMRU=1, SearchTimeout=1, port
    // 80, ShowAlerts=0 and PrintHdr=0.
    return "[Communications]\r\nVMServerIP1=10.1.1.1\r\nVMServerIP2=10.2.2.2\r\nDefaultIP=1\r\nShowAlerts=0\r\n"
           "BatchSearch=0\r\nVMServerPort=80\r\n"
           "[Searching]\r\nEnableMRU=1\r\nSearchTimeout=1\r\nSearchingMsgs=12\r\nDefaultView=WA\r\nReportFolder=" +
           reports.toLocal8Bit() +
           "\r\nDefaultToWaIndex=0\r\nPrintHdr=0\r\nPrintHdrVal=--Enter a Name or Phrase to include on the 1st "
           "page--\r\n"
           "[General]\r\nInactivityTimeOut=5\r\n"
           "[Accounting]\r\nEnableAcctg=1\r\n"
           "[CaseSearchTabs]\r\nNames=1\r\nDocket=1\r\nJudgments=1\r\nCharges=0\r\nSentence=0\r\nAccounting=0\r\n"
           "Schedule=0\r\nDocuments=1\r\n"
           "[CivilCaseTabs]\r\nNames=1\r\nDocket=1\r\nJudgments=1\r\n"
           "[NonCivilCaseTabs]\r\nNames=1\r\nDocket=1\r\nViolations=1\r\n"
           "[OrCaseSearchTabs]\r\nNames=1\r\nDocket=1\r\nJudgments=1\r\nCharges=0\r\nSentence=0\r\nFinance=1\r\n"
           "Accounting=1\r\n"
           "[IdCaseSearchTabs]\r\nNames=1\r\nDocket=1\r\nJudgments=1\r\nCharges=1\r\n";
}

// QAbstractButton::click emits clicked before it returns, so the command's effects are visible on
// the next line.
void click(QAbstractButton *button)
{
    // A disabled button ignores click, so a command whose button is off would do nothing here.
    button->click();
}

} // namespace

TEST_F(OptionsDialogTest, OkWritesEveryShownOptionAndAppliesItAtOnce)
{
    frmOpts &d = open(fullOptions(reportsFolder()));
    // The snapshot is taken after opening, so keys the opening rewrites count as unchanged.
    const QMap<QString, QString> before = options();
    EXPECT_TRUE(searchForm()->cboxLastBizOrCase->isVisibleTo(searchForm()));

    // The user changes something on every page.
    Controls::setCheck(d.chkEnableMRU, 0);
    Controls::setCheck(d.chkShowAlerts, 1);
    Controls::setCheck(d.chkBatchSearch, 1);
    Controls::setCheck(d.chkDefaultToIndex, 1);
    Controls::setCheck(d.chkCaseDefault, 1);
    // Worked indices: timeout list {1..5} at 3 gives "4"; message list {6,8,10,12,14,18,25} at 6
    // gives "25"; inactivity row 20 gives 20 + 2 = "22".
    Controls::setListIndex(d.cboxSearchTimeout, 3);
    Controls::setListIndex(d.cboxMaxSearchingMsgs, 6);
    Controls::setListIndex(d.cboxInactiveMins, 20);
    Controls::setCheck(d.chkEnableAcctg, 0);
    Controls::setCheck(d.chkPrintoutName, 1);
    Controls::setText(d.txtPrintName, QStringLiteral("  Smith & Co  "));
    // Option 4 is the ID view.
    Controls::setOption(d.optDefaultState[4]);
    // The expected changes tie these boxes to keys: tabs 5 to CaseSearchTabs/Accounting, 8 to
    // CivilCaseTabs/Docket, 12 to NonCivilCaseTabs/Violations, Or 3 to Charges and Idaho 0 to
    // Names.
    Controls::setCheck(d.chkSearchCaseTabs[5], 1);
    Controls::setCheck(d.chkSearchCaseTabs[8], 0);
    Controls::setCheck(d.chkSearchCaseTabs[12], 0);
    Controls::setCheck(d.chkOrTabOpts[3], 1);
    Controls::setCheck(d.chkIdaho[0], 0);
    // Row 1 is saved as DefaultIP 2, a 1-based position.
    Controls::setListIndex(d.cboxVmServerIPs, 1);
    Controls::setText(d.txtPort, QStringLiteral(" 85 "));
    const QString saved = folder.path() + QStringLiteral("/Saved");
    // The padded path must be saved trimmed.
    d.Text1->setPlainText(QStringLiteral("  ") + saved + QStringLiteral(" "));
    click(d.cmdOK);

    // Starting from the snapshot means any key OK writes beyond these changes makes the maps
    // differ.
    QMap<QString, QString> expected = before;
    const std::pair<const char *, QString> changes[] = {
        {"Searching/EnableMRU", QStringLiteral("0")},
        {"Communications/ShowAlerts", QStringLiteral("1")},
        {"Communications/BatchSearch", QStringLiteral("1")},
        {"Searching/DefaultToWaIndex", QStringLiteral("1")},
        {"Searching/SearchTimeout", QStringLiteral("4")},
        {"Searching/SearchingMsgs", QStringLiteral("25")},
        {"General/InactivityTimeOut", QStringLiteral("22")},
        {"Accounting/EnableAcctg", QStringLiteral("0")},
        {"Searching/PrintHdr", QStringLiteral("1")},
        {"Searching/PrintHdrVal", QStringLiteral("Smith & Co")}, // the file trims what it reads
        {"Searching/DefaultView", QStringLiteral("ID")},
        {"CaseSearchTabs/Accounting", QStringLiteral("1")},
        {"CivilCaseTabs/Docket", QStringLiteral("0")},
        {"NonCivilCaseTabs/Violations", QStringLiteral("0")},
        {"OrCaseSearchTabs/Charges", QStringLiteral("1")},
        {"IdCaseSearchTabs/Names", QStringLiteral("0")},
        {"Communications/DefaultIP", QStringLiteral("2")},
        {"Communications/VMServerPort", QStringLiteral("85")},
        {"Searching/ReportFolder", saved},
    };
    for (const auto &[key, value] : changes)
        expected.insert(QLatin1String(key), value);
    EXPECT_EQ(options(), expected);
    // iniEntries trims values, so only the raw bytes show that the phrase is written with its
    // spaces.
    EXPECT_TRUE(optionsFile().contains("PrintHdrVal=  Smith & Co  \r\n"));

    // The running program has the new values.
    EXPECT_TRUE(ShowAlerts);
    EXPECT_TRUE(BatchSearchDefault);
    EXPECT_EQ(DefaultToWaIndexFlag, QStringLiteral("1"));
    EXPECT_EQ(SearchTimeoutMins, 4);
    EXPECT_EQ(MaxSearchingMsgs, 25);
    EXPECT_EQ(InactivityTimeoutMins, QStringLiteral("22"));
    EXPECT_FALSE(AcctgEnabled);
    EXPECT_EQ(PrintHdrFlag, QStringLiteral("1"));
    // The program's copy of the phrase is trimmed, unlike the file.
    EXPECT_EQ(PrintHdrText, QStringLiteral("  Smith & Co  ").trimmed());
    EXPECT_EQ(DefaultViewCode, QStringLiteral("ID"));
    EXPECT_EQ(ServerPort, 85);
    EXPECT_EQ(ReportFolderPath, saved);
    EXPECT_TRUE(QFileInfo(saved).isDir());

    // The search form: recent entries hidden, Client ID disabled, Idaho chosen.
    EXPECT_EQ(searchForm()->txtOptChangeEventHandler->text(), QStringLiteral("False"));
    EXPECT_FALSE(searchForm()->cboxLastBizOrCase->isVisibleTo(searchForm()));
    EXPECT_FALSE(searchForm()->lblMruList->isVisibleTo(searchForm()));
    EXPECT_FALSE(searchForm()->cmdEditAcctID->isEnabled());
    EXPECT_TRUE(searchForm()->optState[3]->isChecked());
    EXPECT_EQ(searchForm()->lstJurisdictions->currentRow(), 3);

    // The dialog has closed and gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(frmOpts::instance(), nullptr);
}

TEST_F(OptionsDialogTest, OkTurnsTheRecentEntriesAndClientIdBackOn)
{
    QByteArray ini = fullOptions(reportsFolder());
    ini.replace("EnableMRU=1", "EnableMRU=0").replace("EnableAcctg=1", "EnableAcctg=0");
    frmOpts &d = open(ini);
    // The form is switched off first, so only OK can have turned the recent list and Client ID
    // back on.
    searchForm()->ShowMRU(false);
    searchForm()->cmdEditAcctID->setEnabled(false);
    Controls::setCheck(d.chkEnableMRU, 1);
    Controls::setCheck(d.chkEnableAcctg, 1);
    // The accounting box changes nothing before OK.
    EXPECT_FALSE(searchForm()->cmdEditAcctID->isEnabled());
    EXPECT_EQ(option(QStringLiteral("Accounting/EnableAcctg")), QStringLiteral("0"));
    click(d.cmdOK);
    EXPECT_TRUE(searchForm()->cboxLastBizOrCase->isVisibleTo(searchForm()));
    EXPECT_TRUE(searchForm()->cmdEditAcctID->isEnabled());
    EXPECT_TRUE(AcctgEnabled);
    EXPECT_EQ(option(QStringLiteral("Searching/EnableMRU")), QStringLiteral("1"));
    EXPECT_EQ(option(QStringLiteral("Accounting/EnableAcctg")), QStringLiteral("1"));
}

TEST_F(OptionsDialogTest, TheCaseWindowsReadTheDistrictTabChoicesThatOkSaved)
{
    frmOpts &d = open(fullOptions(reportsFolder()));
    // Civil: Names on, Docket off, Judgments on; non-civil: Names off, Docket on, Violations off.
    Controls::setCheck(d.chkSearchCaseTabs[8], 0);
    Controls::setCheck(d.chkSearchCaseTabs[10], 0);
    Controls::setCheck(d.chkSearchCaseTabs[12], 0);
    click(d.cmdOK);

    // As a case window reads its tab plan: its own store on options.ini, default "0".
    CSetting tabSettings;
    tabSettings.Init(QStringLiteral("options.ini"), CSetting::IniFileMode);
    const auto read = [&tabSettings](const char *section, const char *key) {
        return tabSettings.GetSettingStr(QLatin1String(section), QLatin1String(key), QStringLiteral("0"));
    };
    EXPECT_EQ(read("CivilCaseTabs", "Names"), QStringLiteral("1"));
    EXPECT_EQ(read("CivilCaseTabs", "Docket"), QStringLiteral("0"));
    EXPECT_EQ(read("CivilCaseTabs", "Judgments"), QStringLiteral("1"));
    EXPECT_EQ(read("NonCivilCaseTabs", "Names"), QStringLiteral("0"));
    EXPECT_EQ(read("NonCivilCaseTabs", "Docket"), QStringLiteral("1"));
    EXPECT_EQ(read("NonCivilCaseTabs", "Violations"), QStringLiteral("0"));
}

TEST_F(OptionsDialogTest, CancelAndTheCloseBoxWriteNothingButTheServerChoice)
{
    // Both ways out must behave alike, so each runs on a fresh dialog.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        frmOpts &d = open(fullOptions(reportsFolder()));
        const QByteArray before = optionsFile();
        Controls::setCheck(d.chkShowAlerts, 1);
        Controls::setListIndex(d.cboxSearchTimeout, 4);
        Controls::setText(d.txtPort, QStringLiteral("8080"));
        Controls::setOption(d.optDefaultState[0]);
        Controls::setCheck(d.chkSearchCaseTabs[7], 0);
        d.Text1->setPlainText(QStringLiteral("/elsewhere"));
        if (closeBox)
            d.close();
        else
            click(d.cmdCancel);
        // The file is byte-for-byte unchanged, and the globals keep the values the opening read
        // (ShowAlerts=0, SearchTimeout=1, port 80).
        EXPECT_EQ(optionsFile(), before);
        EXPECT_FALSE(ShowAlerts);
        EXPECT_EQ(SearchTimeoutMins, 1);
        EXPECT_EQ(ServerPort, 80);
        // Closing drops the dialog's options store.
        EXPECT_EQ(d.optionsStore(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
    }

    // A server chosen before Cancel stays chosen.
    frmOpts &d = open(fullOptions(reportsFolder()));
    // The server choice is written at selection time, so Cancel cannot undo it.
    Controls::setListIndex(d.cboxVmServerIPs, 1);
    click(d.cmdCancel);
    EXPECT_EQ(option(QStringLiteral("Communications/DefaultIP")), QStringLiteral("2"));
}

// Each refused text shows one critical message and puts "80" in the box. The dialog stays open,
// and the file and globals stay as opened.
TEST_F(OptionsDialogTest, OkRefusesAPortThatIsNoWholeNumberFromOneTo65535)
{
    const char *refused[] = {"", "   ", "0", "65536", "-1", "abc", "8.5"};
    for (const char *port : refused) {
        SCOPED_TRACE(port);
        frmOpts &d = open(fullOptions(reportsFolder()));
        const QByteArray before = optionsFile();
        // Prompts accumulate across rows, so the count is taken before each OK.
        const qsizetype asked = Prompts::asked().size();
        Controls::setCheck(d.chkShowAlerts, 1);
        Controls::setText(d.txtPort, QString::fromLatin1(port));
        Prompts::answerButton(Prompts::Ok);
        click(d.cmdOK);
        ASSERT_EQ(Prompts::asked().size(), asked + 1);
        const Prompts::Asked &message = Prompts::asked().last();
        EXPECT_EQ(message.title, QStringLiteral("Vellamor - Invalid Port Selection"));
        EXPECT_EQ(message.text, QStringLiteral("Invalid Port Selection - Port changed to Default Setting! Check "
                                               "setting before continuing.."));
        EXPECT_EQ(message.style, Prompts::Critical | Prompts::OkOnly);
        EXPECT_EQ(d.txtPort->text(), QStringLiteral("80"));
        EXPECT_FALSE(dialog.isNull());
        EXPECT_EQ(optionsFile(), before);
        EXPECT_FALSE(ShowAlerts);
    }

    // The second OK saves with the default port.
    dialog->txtPort->setText(QStringLiteral("8080"));
    // 1234 proves the save sets the port rather than leaving it alone.
    ServerPort = 1234;
    Controls::setText(dialog->txtPort, QString());
    Prompts::answerButton(Prompts::Ok);
    // The first OK refuses the empty box and fills in "80"; the second saves with it.
    click(dialog->cmdOK);
    click(dialog->cmdOK);
    EXPECT_EQ(option(QStringLiteral("Communications/VMServerPort")), QStringLiteral("80"));
    EXPECT_EQ(ServerPort, 80);
    EXPECT_TRUE(ShowAlerts);
}

// Ok and Cancel pressed while the port's box is open (a screen reader's press reaches the dialog
// behind the box): the box keeps its dialog from running either command, so no second box stacks
// over the first and the dialog neither saves nor closes. Once the box is answered the dialog is
// as the box left it, and its commands work again.
TEST_F(OptionsDialogTest, OkAndCancelPressedWhileThePortBoxIsOpenDoNothing)
{
    // Scripted answers are ended, so a real message box opens and has to be answered by a click.
    Prompts::endScript();
    frmOpts &d = open(fullOptions(reportsFolder()));
    const QByteArray before = optionsFile();
    d.show();
    d.SSTab1->setCurrentIndex(2);
    Controls::setCheck(d.chkShowAlerts, 1);
    // "80|~" is no whole number, so OK opens the invalid-port box.
    Controls::setText(d.txtPort, QStringLiteral("80|~"));

    // A press through the accessibility action reaches the button even while the modal box is up.
    // Per the comment inside the lambda below, its click comes a moment later.
    const auto press = [](QPushButton *button) {
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(control, nullptr);
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    QString boxTitle;
    int okClicks = 0;
    int cancelClicks = 0;
    QObject::connect(d.cmdOK, &QPushButton::clicked, [&okClicks] { ++okClicks; });
    QObject::connect(d.cmdCancel, &QPushButton::clicked, [&cancelClicks] { ++cancelClicks; });
    bool oneBoxWhilePressed{false};
    bool dialogStayedWhileBoxWaited{false};
    bool dialogAfterBox{false};
    // The first function clicks OK, which shows the port box. The second runs while that box is
    // the active modal widget.
    askFromEventLoop(
        [&] {
            click(dialog->cmdOK);
            dialogAfterBox = !dialog.isNull();
        },
        [&](QObject *context) {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            boxTitle = box->windowTitle();
            // Three presses of Ok, then Cancel; each would click a moment later.
            for (int i = 0; i < 3; ++i)
                press(dialog->cmdOK);
            press(dialog->cmdCancel);
            // Waiting 400 ms gives the delayed clicks of the four presses time to arrive before
            // anything is checked. The timer belongs to context and dies with it.
            QTimer::singleShot(400, context, [&, box = QPointer<QMessageBox>(box)] {
                // The same box still being the active modal widget means no second box stacked
                // over it.
                oneBoxWhilePressed = box && QApplication::activeModalWidget() == box;
                dialogStayedWhileBoxWaited = !dialog.isNull() && dialog->isVisible();
                // Clicking the box's first button answers it and returns control to the first
                // click.
                if (box)
                    box->buttons().constFirst()->click();
            });
        });

    EXPECT_EQ(boxTitle, QStringLiteral("Vellamor - Invalid Port Selection"));
    EXPECT_TRUE(oneBoxWhilePressed);
    EXPECT_TRUE(dialogStayedWhileBoxWaited);
    EXPECT_TRUE(dialogAfterBox);
    // Only the click that asked the box ran.
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(cancelClicks, 0);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    // The box left "80" in the port box, but nothing was saved.
    EXPECT_EQ(dialog->txtPort->text(), QStringLiteral("80"));
    EXPECT_EQ(optionsFile(), before);
    EXPECT_FALSE(ShowAlerts);

    // The box has returned: Cancel pressed the same way closes the dialog, unsaved.
    press(dialog->cmdCancel);
    // The press's click comes later, so the test waits up to 2000 ms for the dialog to close.
    EXPECT_TRUE(Waits::waitUntil([&] { return dialog.isNull(); }, 2000));
    EXPECT_EQ(cancelClicks, 1);
    EXPECT_EQ(optionsFile(), before);
}

TEST_F(OptionsDialogTest, AReportFolderBoxLeftEmptyOrBlankSavesTheReportsFolder)
{
    // An empty box and a box of spaces and a newline must both trim to nothing.
    for (const QString &text : {QString(), QStringLiteral("   \n ")}) {
        // The file names another folder, so saving the Reports folder can only come from the empty
        // box.
        frmOpts &d = open(fullOptions(folder.path() + QStringLiteral("/Other")));
        d.Text1->setPlainText(text);
        click(d.cmdOK);
        EXPECT_EQ(option(QStringLiteral("Searching/ReportFolder")), reportsFolder());
        EXPECT_EQ(ReportFolderPath, reportsFolder());
    }
}

TEST_F(OptionsDialogTest, ThePrintNameIsSavedOnlyWhenItsBoxIsTicked)
{
    frmOpts &d = open(fullOptions(reportsFolder()));
    // PrintHdr=0 in the file opens the phrase box disabled; ticking enables it.
    EXPECT_FALSE(d.txtPrintName->isEnabled());
    Controls::setCheck(d.chkPrintoutName, 1);
    EXPECT_TRUE(d.txtPrintName->isEnabled());
    Controls::setText(d.txtPrintName, QString());
    click(d.cmdOK);
    EXPECT_EQ(option(QStringLiteral("Searching/PrintHdr")), QStringLiteral("1"));
    // An empty phrase is saved as the placeholder.
    EXPECT_EQ(option(QStringLiteral("Searching/PrintHdrVal")), Placeholder);
    EXPECT_EQ(PrintHdrText, Placeholder);

    QByteArray ini = fullOptions(reportsFolder());
    ini.replace("PrintHdr=0", "PrintHdr=1")
        .replace("PrintHdrVal=--Enter a Name or Phrase to include on the 1st page--", "PrintHdrVal=Smith");
    frmOpts &again = open(ini);
    // Unticking disables the phrase box. OK writes PrintHdr 0 but keeps the stored phrase.
    Controls::setCheck(again.chkPrintoutName, 0);
    EXPECT_FALSE(again.txtPrintName->isEnabled());
    click(again.cmdOK);
    EXPECT_EQ(option(QStringLiteral("Searching/PrintHdr")), QStringLiteral("0"));
    EXPECT_EQ(option(QStringLiteral("Searching/PrintHdrVal")), QStringLiteral("Smith"));
    EXPECT_EQ(PrintHdrFlag, QStringLiteral("0"));
    // Reading the file back leaves the stored phrase in memory.
    EXPECT_EQ(PrintHdrText, QStringLiteral("Smith"));
}

// Editing the combo's text adds no entry, and DefaultIP goes back to 1 even though row 1 was
// chosen before typing.
TEST_F(OptionsDialogTest, ATypedServerAddressIsNotSavedAndTheFirstEntryIsChosenAgain)
{
    frmOpts &d = open(fullOptions(reportsFolder()));
    Controls::setListIndex(d.cboxVmServerIPs, 1);
    d.cboxVmServerIPs->setEditText(QStringLiteral("10.9.9.9"));
    click(d.cmdOK);
    const QMap<QString, QString> after = options();
    EXPECT_EQ(after.value(QStringLiteral("Communications/DefaultIP")), QStringLiteral("1"));
    EXPECT_FALSE(optionsFile().contains("10.9.9.9"));
}

TEST_F(OptionsDialogTest, TheFolderPickerKeepsTheFolderWhenNoneOrAMissingOneIsChosen)
{
    frmOpts &d = open(fullOptions(reportsFolder()));
    const QString title = QStringLiteral("Report Folder Not Selected..");

    // The folder prompt answers empty, and the message that follows is answered Ok; that makes two
    // prompts.
    Prompts::answerText(QString());
    Prompts::answerButton(Prompts::Ok);
    click(d.cmdChangeRptFolder);
    ASSERT_EQ(Prompts::asked().size(), 2);
    EXPECT_EQ(Prompts::asked().at(0).kind, QStringLiteral("folder"));
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Select Directory"));
    EXPECT_EQ(Prompts::asked().at(1).title, title);
    EXPECT_EQ(Prompts::asked().at(1).text, QStringLiteral("No Report Folder was Selected. No change was made."));
    EXPECT_EQ(Prompts::asked().at(1).style, Prompts::Exclamation | Prompts::OkOnly);
    // The box keeps the folder it had.
    EXPECT_EQ(d.Text1->toPlainText(), reportsFolder());

    // A chosen folder that does not exist brings the "restoring" message, and the box shows the
    // Reports folder.
    Prompts::answerText(folder.path() + QStringLiteral("/gone"));
    Prompts::answerButton(Prompts::Ok);
    click(d.cmdChangeRptFolder);
    ASSERT_EQ(Prompts::asked().size(), 4);
    EXPECT_EQ(Prompts::asked().at(3).title, title);
    EXPECT_EQ(Prompts::asked().at(3).text, QStringLiteral("Invalid Folder Selection. Restoring to default setting."));
    EXPECT_EQ(d.Text1->toPlainText(), reportsFolder());

    const QString chosen = folder.path() + QStringLiteral("/Chosen");
    QDir().mkpath(chosen);
    Prompts::answerText(chosen);
    // An existing folder needs no message, so only the folder prompt is added, making five prompts
    // in all.
    click(d.cmdChangeRptFolder);
    EXPECT_EQ(Prompts::asked().size(), 5);
    EXPECT_EQ(d.Text1->toPlainText(), chosen);
    // Nothing is written before OK.
    EXPECT_EQ(option(QStringLiteral("Searching/ReportFolder")), reportsFolder());

    // Restore Default Folder Setting names the Reports folder, even when it does not exist.
    QDir(reportsFolder()).removeRecursively();
    // The restore button sets the name without creating the folder.
    click(d.Command1);
    EXPECT_EQ(d.Text1->toPlainText(), reportsFolder());
    EXPECT_FALSE(QFileInfo(reportsFolder()).exists());
}

TEST_F(OptionsDialogTest, EachRestoreDefaultsButtonSetsItsFramesBoxes)
{
    frmOpts &d = open(withServer());
    for (QCheckBox *box : d.chkSearchCaseTabs)
        Controls::setCheck(box, 1);
    for (QCheckBox *box : d.chkOrTabOpts)
        Controls::setCheck(box, 1);
    // The helper collects the indices of the ticked boxes, to compare against each frame's default
    // set.
    const auto checked = [](const auto &boxes) {
        QList<int> on;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i]->isChecked())
                on << static_cast<int>(i);
        }
        return on;
    };
    // The case-tab defaults clear 3 to 6 on the fully ticked array and tick all the others.
    click(d.cmdSetDefaultTabs);
    EXPECT_EQ(checked(d.chkSearchCaseTabs), QList<int>({0, 1, 2, 7, 8, 9, 10, 11, 12, 13}));
    for (QCheckBox *box : d.chkSearchCaseTabs)
        Controls::setCheck(box, 0);
    // From all cleared, this button ticks only 7 to 12, so it touches its own frame and leaves 0
    // to 2 and 13 alone.
    click(d.cmdRestDefaultTabsNCCV);
    EXPECT_EQ(checked(d.chkSearchCaseTabs), QList<int>({7, 8, 9, 10, 11, 12}));
    click(d.cmdResetOrDefaults);
    EXPECT_EQ(checked(d.chkOrTabOpts), QList<int>({0, 1, 2, 5, 6}));
    click(d.cmdIdRestoreDefaultOpt);
    EXPECT_EQ(checked(d.chkIdaho), QList<int>({0, 1, 2, 3}));
    // Nothing reaches the file before OK.
    EXPECT_FALSE(options().contains(QStringLiteral("CaseSearchTabs/Names")));
}

// On each page, every visible button and non-wrapping label must be at least as wide as its
// minimum size hint and lie wholly inside the page.
TEST_F(OptionsDialogTest, EveryCaptionFitsItsControlOnEveryPage)
{
    frmOpts &d = open(withServer());
    d.show();
    for (int page = 0; page < d.SSTab1->count(); ++page) {
        d.SSTab1->setCurrentIndex(page);
        // Processing events lets the newly shown page lay out before sizes are read.
        QCoreApplication::processEvents();
        QWidget *current = d.SSTab1->currentWidget();
        for (QWidget *w : current->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(&d))
                continue;
            const bool wraps = qobject_cast<QLabel *>(w) != nullptr && qobject_cast<QLabel *>(w)->wordWrap();
            // Wrapping labels and widgets that are neither buttons nor labels are skipped.
            if (qobject_cast<QAbstractButton *>(w) == nullptr && (qobject_cast<QLabel *>(w) == nullptr || wraps))
                continue;
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
            EXPECT_TRUE(current->rect().contains(QRect(w->mapTo(current, QPoint(0, 0)), w->size())))
                << w->objectName().toStdString();
        }
    }
    // The dialog fits a 1280 x 1024 screen.
    EXPECT_LE(d.frameGeometry().width(), 1280);
    // The height must leave 40 pixels of the 1024-pixel screen free.
    EXPECT_LE(d.frameGeometry().height(), 1024 - 40);
}
