// Opening the options dialog: how each key of options.ini is read into the dialog, the running
// program and the search form, and what the opening writes back.

#include "prefs/OptionsDialogFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace OptionsDialogTesting;

namespace {

// Every check box that an option fills.
QList<QCheckBox *> optionBoxes(const frmOpts &d)
{
    // The six single boxes come first, followed by every box of the three tab arrays.
    QList<QCheckBox *> boxes{d.chkEnableMRU,      d.chkShowAlerts,  d.chkBatchSearch,
                             d.chkDefaultToIndex, d.chkEnableAcctg, d.chkPrintoutName};
    for (QCheckBox *box : d.chkSearchCaseTabs)
        boxes << box;
    for (QCheckBox *box : d.chkOrTabOpts)
        boxes << box;
    for (QCheckBox *box : d.chkIdaho)
        boxes << box;
    return boxes;
}

} // namespace

TEST_F(OptionsDialogTest, WithoutOptionsFileItOffersTheDefaultServersAndWritesTheDocumentedKeys)
{
    // The answer is queued before open because constructing frmOpts asks the missing-server
    // message at once.
    Prompts::answerButton(Prompts::Ok);
    frmOpts &d = open(QByteArray());

    // Exactly one prompt is allowed, so no other message may appear on a load without a file.
    ASSERT_EQ(Prompts::asked().size(), 1);
    const Prompts::Asked &message = Prompts::asked().at(0);
    EXPECT_EQ(message.title, QStringLiteral("Error Reading Configuration File .."));
    EXPECT_EQ(message.text, QStringLiteral("An IP Address for the Vellamor Server was not found in the Options.Ini "
                                           "configuration file. Please contact Vellamor to Correct this."));
    EXPECT_EQ(message.style, Prompts::Critical | Prompts::OkOnly);

    // With no server named in the file, the list falls back to two built-in addresses and selects
    // the first.
    EXPECT_EQ(texts(d.cboxVmServerIPs), QStringList({QStringLiteral("192.0.2.10"), QStringLiteral("192.0.2.11")}));
    EXPECT_EQ(d.cboxVmServerIPs->currentIndex(), 0);
    for (QCheckBox *box : optionBoxes(d))
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_FALSE(d.chkCaseDefault->isChecked());
    EXPECT_FALSE(ShowAlerts);
    EXPECT_FALSE(BatchSearchDefault);
    // SetUp stored "?", 4 and 14 in these variables, so the values checked here can only come from
    // the load.
    EXPECT_EQ(d.cboxInactiveMins->currentText(), QStringLiteral("3"));
    EXPECT_EQ(d.cboxSearchTimeout->currentText(), QStringLiteral("2"));
    EXPECT_EQ(d.cboxMaxSearchingMsgs->currentText(), QStringLiteral("12"));
    EXPECT_EQ(InactivityTimeoutMins, QStringLiteral("3"));
    EXPECT_EQ(SearchTimeoutMins, 2);
    EXPECT_EQ(MaxSearchingMsgs, 12);
    // Option 1 is the WA button, matching the default view code below.
    EXPECT_TRUE(d.optDefaultState[1]->isChecked());
    EXPECT_EQ(PendingDefaultView, QStringLiteral("WA"));
    EXPECT_EQ(DefaultViewCode, QStringLiteral("WA"));
    EXPECT_EQ(searchForm()->lstJurisdictions->currentRow(), 0);
    EXPECT_EQ(ReportFolderPath, reportsFolder());
    // The load creates the Reports folder, not only its name.
    EXPECT_TRUE(QFileInfo(reportsFolder()).isDir());
    EXPECT_EQ(d.Text1->toPlainText(), reportsFolder());
    EXPECT_EQ(d.txtPort->text(), QStringLiteral("80"));
    EXPECT_EQ(ServerPort, 80);
    // The port as it was read is kept apart from the box text.
    EXPECT_EQ(d.loadedPort(), QStringLiteral("80"));
    EXPECT_EQ(DefaultToWaIndexFlag, QStringLiteral("0"));
    EXPECT_EQ(PrintHdrFlag, QStringLiteral("0"));
    EXPECT_EQ(PrintHdrText, Placeholder);
    EXPECT_EQ(d.txtPrintName->text(), Placeholder);
    EXPECT_TRUE(d.txtPrintName->isEnabled());
    EXPECT_EQ(d.SSTab1->currentIndex(), 0);

    // The whole file is compared, so this fails if the load writes any key besides these six.
    const QMap<QString, QString> written{
        {QStringLiteral("Communications/DefaultIP"), QStringLiteral("1")},
        {QStringLiteral("Searching/ReportFolder"), reportsFolder()},
        {QStringLiteral("Communications/VMServerPort"), QStringLiteral("80")},
        {QStringLiteral("Searching/DefaultToWaIndex"), QStringLiteral("0")},
        {QStringLiteral("Searching/PrintHdr"), QStringLiteral("0")},
        {QStringLiteral("Searching/PrintHdrVal"), Placeholder},
    };
    EXPECT_EQ(options(), written);
}

// Only text that trims to exactly "0" clears a box. Empty text, "00" and "no" all tick it, and a
// missing key leaves it cleared.
TEST_F(OptionsDialogTest, ATabOrSwitchBoxIsClearedOnlyByZero)
{
    const struct
    {
        const char *value; // nullptr: the key is missing
        bool checked;
    } cases[] = {{"0", false}, {" 0 ", false}, {nullptr, false}, {"", true}, {"1", true}, {"00", true}, {"no", true}};
    // Each row reopens the dialog; open removes the previous options.ini first, so no row sees an
    // earlier row's keys.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "missing" : c.value);
        QByteArray ini = withServer();
        if (c.value != nullptr) {
            const QByteArray v(c.value);
            // The same value goes into one key of each section plus EnableMRU and EnableAcctg. The
            // eight boxes checked below are the ones these keys fill.
            ini += "[CaseSearchTabs]\r\nNames=" + v + "\r\nDocuments=" + v + "\r\n[CivilCaseTabs]\r\nJudgments=" + v +
                   "\r\n[NonCivilCaseTabs]\r\nViolations=" + v + "\r\n[OrCaseSearchTabs]\r\nFinance=" + v +
                   "\r\n[IdCaseSearchTabs]\r\nCharges=" + v + "\r\n[Searching]\r\nEnableMRU=" + v +
                   "\r\n[Accounting]\r\nEnableAcctg=" + v + "\r\n";
        }
        frmOpts &d = open(ini);
        // The indices tie the keys to the arrays: Names and Documents to 0 and 13, Judgments to 9,
        // Violations to 12, Finance to Or 5 and Charges to Idaho 3.
        for (QCheckBox *box :
             {d.chkSearchCaseTabs[0], d.chkSearchCaseTabs[13], d.chkSearchCaseTabs[9], d.chkSearchCaseTabs[12],
              d.chkOrTabOpts[5], d.chkIdaho[3], d.chkEnableMRU, d.chkEnableAcctg})
            EXPECT_EQ(box->isChecked(), c.checked) << box->objectName().toStdString();
        // The boxes whose keys are missing stay cleared.
        EXPECT_FALSE(d.chkSearchCaseTabs[7]->isChecked());
        // chkOrTabOpts[0] has no key in this file either.
        EXPECT_FALSE(d.chkOrTabOpts[0]->isChecked());
    }
}

// Only text that trims to "1" turns alerts or batch search on; "true", "yes", "A" and empty text
// leave them off.
TEST_F(OptionsDialogTest, AlertsAreOnlyOnForOneAndAMissingBatchKeyLeavesItsBoxAlone)
{
    const struct
    {
        const char *alerts; // nullptr: missing
        const char *batch;
        bool alertsOn;
        bool batchOn;
    } cases[] = {
        {nullptr, nullptr, false, false}, {"1", "1", true, true},   {" 1 ", " 1 ", true, true},
        {"A", "A", false, false},         {"0", "0", false, false}, {"true", "yes", false, false},
        {"", "", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.alerts == nullptr ? "missing" : c.alerts);
        QByteArray more;
        if (c.alerts != nullptr)
            more += "ShowAlerts=" + QByteArray(c.alerts) + "\r\n";
        if (c.batch != nullptr)
            more += "BatchSearch=" + QByteArray(c.batch) + "\r\n";
        // Both globals are set true before each opening, so a false result proves the load cleared
        // them. When BatchSearch is missing, the global follows the box, which starts unchecked.
        ShowAlerts = BatchSearchDefault = true;
        frmOpts &d = open(withServer(more));
        EXPECT_EQ(ShowAlerts, c.alertsOn);
        EXPECT_EQ(d.chkShowAlerts->isChecked(), c.alertsOn);
        EXPECT_EQ(BatchSearchDefault, c.batchOn);
        EXPECT_EQ(d.chkBatchSearch->isChecked(), c.batchOn);
        // The expected value is trimmed because iniEntries trims values. A missing key is not
        // added by the load.
        EXPECT_EQ(option(QStringLiteral("Communications/ShowAlerts")),
                  c.alerts == nullptr ? QStringLiteral("<absent>") : QString::fromLatin1(c.alerts).trimmed());
    }
}

// A value outside a list's entries keeps the global but shows the fallback text. "5" keeps
// MaxSearchingMsgs at 5 while its list, which has no 5, shows "12". "3.5" shows "4".
TEST_F(OptionsDialogTest, MinutesAndMessageCountsFollowTheirRanges)
{
    const struct
    {
        const char *stored; // the same text in the three keys; nullptr: missing
        const char *inactive;
        const char *timeout;
        const char *messages;
        int messagesValue;
    } cases[] = {
        {nullptr, "3", "2", "12", 12}, {"0", "3", "2", "12", 12},   {"10", "10", "2", "10", 10},
        {"5", "5", "5", "12", 5},      {"25", "25", "2", "25", 25}, {"30", "30", "2", "12", 30},
        {"2", "3", "2", "12", 2},      {"31", "3", "2", "12", 31},  {"7", "7", "2", "12", 7},
        {" 8 ", "8", "2", "8", 8},     {"abc", "3", "4", "14", 14}, {"3.5", "4", "4", "12", 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored == nullptr ? "missing" : c.stored);
        QByteArray ini = withServer();
        if (c.stored != nullptr) {
            const QByteArray v(c.stored);
            ini += "[General]\r\nInactivityTimeOut=" + v + "\r\n[Searching]\r\nSearchTimeout=" + v +
                   "\r\nSearchingMsgs=" + v + "\r\n";
        }
        // These earlier values are what "abc" falls back to: a timeout of 4 and 14 messages.
        SearchTimeoutMins = 4;
        MaxSearchingMsgs = 14;
        frmOpts &d = open(ini);
        EXPECT_EQ(d.cboxInactiveMins->currentText(), QString::fromLatin1(c.inactive));
        EXPECT_EQ(d.cboxSearchTimeout->currentText(), QString::fromLatin1(c.timeout));
        // The global timeout always equals the number the list shows.
        EXPECT_EQ(SearchTimeoutMins, QString::fromLatin1(c.timeout).toInt());
        EXPECT_EQ(d.cboxMaxSearchingMsgs->currentText(), QString::fromLatin1(c.messages));
        EXPECT_EQ(MaxSearchingMsgs, c.messagesValue);
    }
    // 29 entries, with "3" at row 1 and "30" at row 28 as OptionRules gives, so one row lies
    // before 3.
    EXPECT_EQ(texts(dialog->cboxInactiveMins).size(), 29);
    EXPECT_EQ(texts(dialog->cboxSearchTimeout), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(texts(dialog->cboxMaxSearchingMsgs), QStringList({"6", "8", "10", "12", "14", "18", "25"}));
}

// Each code selects three things, none sharing an index: the dialog option (OR 0, WA 1, FED 2, ID
// 4), the search form's jurisdiction row (WA 0, OR 2, ID 3, FED 4) and its state option (OR 0, WA
// 1, FED 2, ID 3).
TEST_F(OptionsDialogTest, TheDefaultViewSelectsItsOptionAndTheSearchFormsCourtSystem)
{
    const struct
    {
        const char *stored; // nullptr: missing
        const char *code;
        int option;
        int jurisdiction;
        int state;
    } cases[] = {
        {" fed ", "FED", 2, 4, 2}, {"Or", "OR", 0, 2, 0},     {"id", "ID", 4, 3, 3},
        {"iD", "WA", 1, 0, 1},     {"Oregon", "WA", 1, 0, 1}, {nullptr, "WA", 1, 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored == nullptr ? "missing" : c.stored);
        const QByteArray more =
            c.stored == nullptr ? QByteArray() : "[Searching]\r\nDefaultView=" + QByteArray(c.stored) + "\r\n";
        frmOpts &d = open(withServer(more));
        EXPECT_EQ(DefaultViewCode, QString::fromLatin1(c.code));
        EXPECT_EQ(PendingDefaultView, QString::fromLatin1(c.code));
        EXPECT_TRUE(d.optDefaultState[static_cast<std::size_t>(c.option)]->isChecked());
        EXPECT_EQ(searchForm()->lstJurisdictions->currentRow(), c.jurisdiction);
        EXPECT_TRUE(searchForm()->optState[static_cast<std::size_t>(c.state)]->isChecked());
        // Option 3 stays disabled whatever view is stored.
        EXPECT_FALSE(d.optDefaultState[3]->isEnabled());
    }
}

// "0", empty or blank text, and a name equal to REPORTS in any case, all give the program's
// Reports folder. A relative name such as "Mine" is taken inside the program folder, and an
// absolute path is trimmed. The file keeps the stored text, except where the key is missing or
// "0".
TEST_F(OptionsDialogTest, TheReportFolderIsTheReportsFolderUnlessAnotherIsNamed)
{
    const QString own = folder.path() + QStringLiteral("/Saved Reports");
    const struct
    {
        QByteArray stored; // null: missing
        QString path;
        QString written;
    } cases[] = {
        {QByteArray(), reportsFolder(), reportsFolder()},
        {"0", reportsFolder(), reportsFolder()},
        {"  REPORTS ", reportsFolder(), QStringLiteral("REPORTS")},
        {"", reportsFolder(), QString()},
        {"   ", reportsFolder(), QString()},
        {" " + own.toLocal8Bit() + " ", own, own},
        {"Mine", folder.path() + QStringLiteral("/Mine"), QStringLiteral("Mine")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.isNull() ? "missing" : c.stored.constData());
        const QByteArray more = c.stored.isNull() ? QByteArray() : "[Searching]\r\nReportFolder=" + c.stored + "\r\n";
        frmOpts &d = open(withServer(more));
        EXPECT_EQ(ReportFolderPath, c.path);
        EXPECT_EQ(d.Text1->toPlainText(), c.path);
        // Every resulting path exists after opening, so the load creates it.
        EXPECT_TRUE(QFileInfo(c.path).isDir());
        EXPECT_EQ(options().value(QStringLiteral("Searching/ReportFolder")), c.written);
    }
    // No folder in these rows causes a message.
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

// The parent of the named folder does not exist, so creating the folder fails. The path is still
// kept as the report folder, and exactly one message is shown.
TEST_F(OptionsDialogTest, AFolderThatCannotBeCreatedIsReported)
{
    Prompts::answerButton(Prompts::Ok);
    const QString missing = folder.path() + QStringLiteral("/no/such/parent");
    open(withServer("[Searching]\r\nReportFolder=" + missing.toLocal8Bit() + "\r\n"));
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Error - Cannot create report folder.."));
    EXPECT_EQ(ReportFolderPath, missing);
    // The rest of the options still loaded.
    EXPECT_EQ(option(QStringLiteral("Searching/PrintHdr")), QStringLiteral("0"));
}

// A missing key gives 80 even with 1234 held before, yet "abc" keeps an earlier 85. The written
// column shows that only a missing key or "0" is rewritten as "80"; other stored text, even out of
// range, stays in the file.
TEST_F(OptionsDialogTest, ThePortIsAWholeNumberAndAnythingElseFallsBack)
{
    const struct
    {
        const char *stored; // nullptr: missing
        int previous;
        int port;
        const char *written;
    } cases[] = {
        {nullptr, 1234, 80, "80"},    {"0", 1234, 80, "80"},  {"085", 1234, 85, "085"}, {" 8080 ", 1234, 8080, "8080"},
        {"70000", 1234, 80, "70000"}, {"-5", 1234, 80, "-5"}, {"abc", 85, 85, "abc"},   {"84.5", 1234, 84, "84.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored == nullptr ? "missing" : c.stored);
        // Setting the earlier port per row gives "abc" something to fall back to.
        ServerPort = c.previous;
        const QByteArray more = c.stored == nullptr ? QByteArray() : "VMServerPort=" + QByteArray(c.stored) + "\r\n";
        frmOpts &d = open(withServer(more));
        EXPECT_EQ(ServerPort, c.port);
        // The box shows the number in use, not the stored text; "085" shows as 85.
        EXPECT_EQ(d.txtPort->text(), QString::number(c.port));
        EXPECT_EQ(option(QStringLiteral("Communications/VMServerPort")), QString::fromLatin1(c.written));
    }
}

// A flag other than "0", such as "yes" or "2", sets the variable to "1". Yet PrintHdr=2 leaves its
// box unticked and the phrase disabled. An empty or missing phrase becomes the placeholder.
// Without a PrintHdr key, the phrase box stays enabled and even a stored phrase is replaced by the
// placeholder.
TEST_F(OptionsDialogTest, IndexDefaultAndReportHeaderFollowTheirKeys)
{
    const struct
    {
        QByteArray more;
        const char *indexFlag;
        bool indexBox;
        bool printBox;
        bool phraseEnabled;
        const char *printFlag;
        QString phrase;
        QString writtenHdr;
        QString writtenVal;
    } cases[] = {
        {"DefaultToWaIndex=yes\r\nPrintHdr=1\r\nPrintHdrVal=Smith & Co\r\n", "1", true, true, true, "1",
         QStringLiteral("Smith & Co"), QStringLiteral("1"), QStringLiteral("Smith & Co")},
        {"DefaultToWaIndex=0\r\nPrintHdr=0\r\nPrintHdrVal=Smith\r\n", "0", false, false, false, "0",
         QStringLiteral("Smith"), QStringLiteral("0"), QStringLiteral("Smith")},
        {"PrintHdr=2\r\nPrintHdrVal=\r\n", "0", false, false, false, "1", Placeholder, QStringLiteral("2"),
         Placeholder},
        {"PrintHdr=1\r\n", "0", false, true, true, "1", Placeholder, QStringLiteral("1"), Placeholder},
        {"PrintHdrVal=Smith\r\n", "0", false, false, true, "0", Placeholder, QStringLiteral("0"), Placeholder},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.more.constData());
        frmOpts &d = open(withServer("[Searching]\r\n" + c.more));
        EXPECT_EQ(DefaultToWaIndexFlag, QString::fromLatin1(c.indexFlag));
        EXPECT_EQ(d.chkDefaultToIndex->isChecked(), c.indexBox);
        // The stored DefaultToWaIndex text is kept, and a missing key is written as "0".
        EXPECT_EQ(option(QStringLiteral("Searching/DefaultToWaIndex")),
                  c.more.contains("DefaultToWaIndex=yes") ? QStringLiteral("yes") : QStringLiteral("0"));
        EXPECT_EQ(d.chkPrintoutName->isChecked(), c.printBox);
        EXPECT_EQ(d.txtPrintName->isEnabled(), c.phraseEnabled);
        EXPECT_EQ(PrintHdrFlag, QString::fromLatin1(c.printFlag));
        EXPECT_EQ(PrintHdrText, c.phrase);
        EXPECT_EQ(d.txtPrintName->text(), c.phrase);
        EXPECT_EQ(option(QStringLiteral("Searching/PrintHdr")), c.writtenHdr);
        EXPECT_EQ(option(QStringLiteral("Searching/PrintHdrVal")), c.writtenVal);
    }
}

TEST_F(OptionsDialogTest, TheServerListHoldsTheNamedAddressesAndSelectsTheStoredOne)
{
    const struct
    {
        QByteArray more;
        QStringList addresses;
        int row;
        const char *written;
    } cases[] = {
        {"VMServerIP3=10.3.3.3\r\nDefaultIP=2\r\n", {"10.1.1.1", "10.3.3.3"}, 1, "2"},
        {"VMServerIP2=10.2.2.2\r\nVMServerIP5=10.5.5.5\r\nDefaultIP=0\r\n",
         {"10.1.1.1", "10.2.2.2", "10.5.5.5"},
         0,
         "1"},
        {"VMServerIP2=10.2.2.2\r\nVMServerIP3=10.3.3.3\r\nDefaultIP=5\r\n",
         {"10.1.1.1", "10.2.2.2", "10.3.3.3"},
         -1,
         "5"},
        {"VMServerIP2=0\r\nDefaultIP= 2 \r\n", {"10.1.1.1"}, -1, "2"},
        {"VMServerIP2=10.2.2.2\r\nDefaultIP=x\r\n", {"10.1.1.1", "10.2.2.2"}, -1, "x"},
        {"", {"10.1.1.1"}, 0, "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.more.constData());
        frmOpts &d = open(withServer(c.more));
        EXPECT_EQ(texts(d.cboxVmServerIPs), c.addresses);
        EXPECT_EQ(d.cboxVmServerIPs->currentIndex(), c.row);
        EXPECT_EQ(option(QStringLiteral("Communications/DefaultIP")), QString::fromLatin1(c.written));
    }
    // Nobody is connected: no notice about the server address.
    EXPECT_TRUE(Prompts::asked().isEmpty());
}

// While connected, each server selection, including the one the opening makes, shows the notice
// and writes DefaultIP at once, without waiting for OK.
TEST_F(OptionsDialogTest, ChoosingAServerWhileConnectedTellsWhenItTakesEffectAndWritesAtOnce)
{
    const QString notice = QStringLiteral("Note: ** The 'Courts Server Address' Preference will NOT take affect until "
                                          "the next time you login to the Vellamor Server.\r\n\r\nReason: You are "
                                          "currently connected to a Vellamor Server.");
    ServerConnected = true;
    // This queued answer is consumed by the selection that opening the dialog makes.
    Prompts::answerButton(Prompts::Ok); // the selection made by the opening
    frmOpts &d = open(withServer("VMServerIP2=10.2.2.2\r\n"));
    ASSERT_EQ(Prompts::asked().size(), 1);
    EXPECT_EQ(Prompts::asked().at(0).title, QStringLiteral("Vellamor - User Notification"));
    EXPECT_EQ(Prompts::asked().at(0).text, notice);
    EXPECT_EQ(Prompts::asked().at(0).style, Prompts::Information | Prompts::OkOnly);

    Prompts::answerButton(Prompts::Ok);
    // A selection made in code triggers the same handler as the user, so the second notice
    // appears.
    d.cboxVmServerIPs->setCurrentIndex(1);
    EXPECT_EQ(Prompts::asked().size(), 2);
    EXPECT_EQ(option(QStringLiteral("Communications/DefaultIP")), QStringLiteral("2"));

    // Not connected: the choice is written without a word.
    ServerConnected = false;
    // Going back to row 0 writes DefaultIP 1 with no new prompt.
    d.cboxVmServerIPs->setCurrentIndex(0);
    EXPECT_EQ(Prompts::asked().size(), 2);
    EXPECT_EQ(option(QStringLiteral("Communications/DefaultIP")), QStringLiteral("1"));
}
