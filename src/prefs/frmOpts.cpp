/*
 * Runs a modeless options dialog over options.ini: three tab pages of boxes, lists and text
 * fields, loaded from the file when the dialog is built and written back on OK. g_instance tracks
 * the open dialog, and showDialog reuses it instead of making a second one. Every load or save
 * step runs through runStep, so a step that throws is logged and the remaining steps still run.
 * Loading and saving also set program-wide values such as ShowAlerts, ServerPort and
 * ReportFolderPath and, when it exists, update the search form. OK saves, reloads and closes;
 * Cancel, Escape and the close box reset OptionsStore instead.
 */
#include "prefs/frmOpts.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "core/NumberText.h"
#include "core/Options.h"
#include "courts/CourtSystems.h"
#include "net/Connection.h"
#include "platform/Controls.h"
#include "platform/DialogFrame.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include "prefs/OptionRules.h"
#include "windowing/WindowHost.h"
#include "windowing/WindowPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// QPointer becomes null when the dialog is deleted, which happens on close because of
// WA_DeleteOnClose, so instance() never hands out a deleted dialog.
QPointer<frmOpts> g_instance;

const QString kCommunications = QStringLiteral("Communications");
const QString kSearching = QStringLiteral("Searching");
const QString kGeneral = QStringLiteral("General");
const QString kAccounting = QStringLiteral("Accounting");
// Check boxes and switches are written to the file as these two texts.
const QString kZero = QStringLiteral("0");
const QString kOne = QStringLiteral("1");

// The state key of each default-court option (optDefaultState); Federal District has none.
const char *const DefaultStateKeys[] = {"OR", "WA", "FED", nullptr, "ID"};

// The dialog's client area as designed, in twips.
constexpr int DesignWidthTwips = 7440;
// The constructor converts these for the primary screen: at 96 DPI, 7440 twips is 496 pixels wide
// and 7875 twips is 525 pixels high.
constexpr int DesignHeightTwips = 7875;

// Runs one step of loading or saving: a step that fails is logged and skipped, and the next
// one runs.
template <typename Step> void runStep(const char *procedure, Step &&step)
{
    // Standard exceptions are logged with their message and any other exception without one.
    // Either way the next step still runs, so one unreadable option does not leave the rest of the
    // dialog unloaded.
    try {
        step();
    } catch (const std::exception &e) {
        LogAppInfo(QLatin1String(procedure) + QStringLiteral(": a step failed and was skipped: ") +
                   QString::fromLocal8Bit(e.what()));
    } catch (...) {
        LogAppInfo(QLatin1String(procedure) + QStringLiteral(": a step failed and was skipped."));
    }
}

QString checkText(const QCheckBox *box)
{
    // Only a check value of 1 is written as "1"; every other value gives "0".
    return Controls::checkValue(box) == 1 ? kOne : kZero;
}

QLabel *plainLabel(const QString &text, QWidget *parent, bool wrap = false)
{
    auto *label = new QLabel(text, parent);
    // Plain text, so that a caption is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    return label;
}

// A label that names a box for screen readers (its buddy), beside it in the same frame.
QLabel *labelFor(const QString &text, QWidget *box)
{
    // The label is made a child of the box's parent, so the box must already have a parent when
    // this is called.
    QLabel *label = plainLabel(text, box->parentWidget());
    label->setBuddy(box);
    return label;
}

QCheckBox *checkBox(const QString &text, const QString &name, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

QString indexedName(const char *array, int index)
{
    // For example, ("chkIdaho", 2) gives "chkIdaho_2".
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

QPushButton *restoreButton(const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("Restore Defaults"), parent);
    button->setObjectName(name);
    // Not auto-default, so a restore button that has focus does not take over Enter from OK, which
    // is the default button.
    button->setAutoDefault(false);
    return button;
}

// Fills a pick-only list with items, keeping the selected row where it is while the items
// change (no handler runs); a row beyond the new items selects none.
void refill(QComboBox *list, const QStringList &items, int keepRow)
{
    // Blocking signals keeps clear() and addItems() from raising currentIndexChanged, which for
    // the server list would run cboxVmServerIPs_Click and write DefaultIP.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(items);
    // For example, keepRow 3 with only 2 new items selects none (-1), and a keepRow of -1 also
    // stays none.
    list->setCurrentIndex(keepRow < list->count() ? keepRow : -1);
}

} // namespace

frmOpts::frmOpts(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpts"));
    setWindowTitle(QStringLiteral("Vellamor Options/Preferences"));
    // The dialog deletes itself when closed. g_instance then becomes null, and the next showDialog
    // builds a fresh dialog that loads the file again.
    setAttribute(Qt::WA_DeleteOnClose);
    g_instance = this;

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setAccessibleName(QStringLiteral("Options/Preferences"));
    // Tab order is General, Court Preferences, Advanced; the pages are built without a parent, and
    // addTab reparents them to the tab widget.
    SSTab1->addTab(buildGeneralPage(), QStringLiteral("General"));
    SSTab1->addTab(buildCourtPage(), QStringLiteral("Court Preferences"));
    SSTab1->addTab(buildAdvancedPage(), QStringLiteral("Advanced"));
    SSTab1->setCurrentIndex(0);

    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK is the default button, so Enter in any field confirms the dialog.
    cmdOK->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOK);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);

    // Handlers are connected before Form_Load, so signals raised while loading values into the
    // controls already reach them; only refill blocks the lists it refills.
    connectHandlers();
    Form_Load();

    // At least the designed size; larger where the texts need it (fonts, pixel density).
    const QSize hint = sizeHint();
    // Takes the larger of the layout's size hint and the designed size in pixels, separately for
    // each dimension.
    resize(qMax(hint.width(), TwipsToPixels(DesignWidthTwips)), qMax(hint.height(), TwipsToPixels(DesignHeightTwips)));
    DialogFrame::apply(this);
}

frmOpts::~frmOpts()
{
    // The check leaves g_instance alone when it already tracks another dialog.
    if (g_instance == this)
        g_instance = nullptr;
}

frmOpts *frmOpts::instance()
{
    return g_instance.data();
}

frmOpts *frmOpts::showDialog(QWidget *owner)
{
    frmOpts *dialog = instance();
    if (dialog == nullptr) {
        // Modeless, but it belongs to the window it was asked from: it stays above that window
        // (a click on it does not bury the dialog) and opens centred on it.
        dialog = new frmOpts(owner);
        // Without an owner there is no window to centre on, so the dialog is centred on the
        // primary screen, once before the first show and again after it.
        if (owner == nullptr)
            CenterOnPrimaryScreen(dialog);
        dialog->show();
        // Centred again now that the window frame is known.
        if (owner == nullptr)
            CenterOnPrimaryScreen(dialog);
    }
    // Runs for a new dialog and for an open one alike, so asking again brings the open dialog to
    // the front instead of making a second.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

// --- Layout ---------------------------------------------------------------------------------------

QWidget *frmOpts::buildGeneralPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *frameSearchOpts = new QGroupBox(QStringLiteral("Search Options:"), page);
    frameSearchOpts->setObjectName(QStringLiteral("frameSearchOpts"));
    auto *search = new QVBoxLayout(frameSearchOpts);
    // The boxes of this frame are stacked top to bottom in the order of the loop below.
    chkEnableMRU = checkBox(QStringLiteral("Show Most Recently Used Lists  in the Search Screen (recommended)"),
                            QStringLiteral("chkEnableMRU"), frameSearchOpts);
    chkShowAlerts = checkBox(QStringLiteral("Display Application Alerts and Warning Messages (recommended)"),
                             QStringLiteral("chkShowAlerts"), frameSearchOpts);
    chkBatchSearch = checkBox(QStringLiteral("Default to Batch Search Entry View"), QStringLiteral("chkBatchSearch"),
                              frameSearchOpts);
    chkDefaultToIndex =
        checkBox(QStringLiteral("Default to Index Type Searches when searching Washington Superior Court cases"),
                 QStringLiteral("chkDefaultToIndex"), frameSearchOpts);
    chkCaseDefault =
        checkBox(QStringLiteral("Default to Case Search View"), QStringLiteral("chkCaseDefault"), frameSearchOpts);
    for (QCheckBox *box : {chkEnableMRU, chkShowAlerts, chkBatchSearch, chkDefaultToIndex, chkCaseDefault})
        search->addWidget(box);
    // Both lists stay empty here; LoadOpts fills them and selects the stored rows.
    cboxSearchTimeout = new QComboBox(frameSearchOpts);
    cboxSearchTimeout->setObjectName(QStringLiteral("cboxSearchTimeout"));
    cboxMaxSearchingMsgs = new QComboBox(frameSearchOpts);
    cboxMaxSearchingMsgs->setObjectName(QStringLiteral("cboxMaxSearchingMsgs"));
    auto *row = new QHBoxLayout;
    // labelFor parents the label to the list's parent, so each list is created before its label.
    row->addWidget(labelFor(QStringLiteral("Search Timeout:"), cboxSearchTimeout));
    row->addWidget(cboxSearchTimeout);
    row->addWidget(plainLabel(QStringLiteral("(minutes)"), frameSearchOpts));
    row->addSpacing(16);
    row->addWidget(labelFor(QStringLiteral("Max Searching Messages:"), cboxMaxSearchingMsgs));
    row->addWidget(cboxMaxSearchingMsgs);
    row->addStretch(1);
    search->addLayout(row);
    layout->addWidget(frameSearchOpts);

    auto *frameDisconnTime = new QGroupBox(QStringLiteral("Inactivity Disconnect Time:"), page);
    frameDisconnTime->setObjectName(QStringLiteral("frameDisconnTime"));
    auto *disconnect = new QVBoxLayout(frameDisconnTime);
    disconnect->addWidget(plainLabel(
        QStringLiteral("Select the number of minutes to wait before disconnecting from Vellamor due to inactivity."),
        frameDisconnTime, true));
    // The list holds "2" to "30" after LoadOpts, even though a stored value below 3 is read as 3.
    cboxInactiveMins = new QComboBox(frameDisconnTime);
    cboxInactiveMins->setObjectName(QStringLiteral("cboxInactiveMins"));
    auto *minutes = new QHBoxLayout;
    minutes->addWidget(labelFor(QStringLiteral("Minutes (2-30):"), cboxInactiveMins));
    minutes->addWidget(cboxInactiveMins);
    minutes->addStretch(1);
    disconnect->addLayout(minutes);
    layout->addWidget(frameDisconnTime);

    auto *frameAcct = new QGroupBox(QStringLiteral("Accounting:"), page);
    frameAcct->setObjectName(QStringLiteral("frameAcct"));
    auto *acct = new QVBoxLayout(frameAcct);
    acct->addWidget(
        plainLabel(QStringLiteral("Prompt for a Client ID Code (client code appears on invoices)"), frameAcct, true));
    chkEnableAcctg = checkBox(QStringLiteral("Enable Client ID Code"), QStringLiteral("chkEnableAcctg"), frameAcct);
    acct->addWidget(chkEnableAcctg);
    layout->addWidget(frameAcct);

    auto *frame2 = new QGroupBox(QStringLiteral("Printing:"), page);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto *printing = new QVBoxLayout(frame2);
    chkPrintoutName = checkBox(QStringLiteral("Include the following Name/Phrase on Page 1 of all printed reports?"),
                               QStringLiteral("chkPrintoutName"), frame2);
    printing->addWidget(chkPrintoutName);
    // Starts with the placeholder; loadReportHeader replaces it with the stored phrase.
    txtPrintName = new QLineEdit(OptionRules::PrintNamePlaceholder, frame2);
    txtPrintName->setObjectName(QStringLiteral("txtPrintName"));
    auto *name = new QHBoxLayout;
    name->addWidget(labelFor(QStringLiteral("Name/Phrase:"), txtPrintName));
    name->addWidget(txtPrintName, 1);
    printing->addLayout(name);
    layout->addWidget(frame2);
    layout->addStretch(1);
    return page;
}

QWidget *frmOpts::buildCourtPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *frameJuris = new QGroupBox(QStringLiteral("Default Jurisdiction:"), page);
    frameJuris->setObjectName(QStringLiteral("FrameJuris"));
    auto *juris = new QGridLayout(frameJuris);
    juris->addWidget(plainLabel(QStringLiteral("Select a Default Court to View Upon Opening the Search Entry Form:"),
                                frameJuris, true),
                     0, 0, 1, 2);
    // The index is the option's id in the button group and its slot in optDefaultState. It also
    // indexes DefaultStateKeys, where 3 (Federal District) has no key.
    const std::pair<int, const char *> options[] = {{0, "Oregon State Courts"},
                                                    {1, "Washington State Courts"},
                                                    {2, "Federal Bankruptcy Courts"},
                                                    {3, "Federal District Courts"},
                                                    {4, "Idaho State Courts"}};
    // The group makes the five options exclusive and reports changes through idToggled with these
    // ids.
    m_defaultStateGroup = new QButtonGroup(this);
    for (const auto &[index, caption] : options) {
        auto *option = new QRadioButton(QString::fromLatin1(caption), frameJuris);
        option->setObjectName(indexedName("optDefaultState", index));
        optDefaultState[static_cast<std::size_t>(index)] = option;
        m_defaultStateGroup->addButton(option, index);
    }
    // Federal District is shown but cannot be chosen, matching its missing key in
    // DefaultStateKeys.
    optDefaultState[3]->setEnabled(false);
    // Left column Idaho, Oregon, Washington; right column the two federal courts.
    juris->addWidget(optDefaultState[4], 1, 0);
    juris->addWidget(optDefaultState[0], 2, 0);
    juris->addWidget(optDefaultState[1], 3, 0);
    juris->addWidget(optDefaultState[2], 1, 1);
    juris->addWidget(optDefaultState[3], 2, 1);
    layout->addWidget(frameJuris);

    // Each call stores the box at its index in chkSearchCaseTabs; the calls below use every index
    // from 0 to 13 once.
    const auto tabBox = [this](int index, const char *caption, QWidget *parent) {
        QCheckBox *box = checkBox(QString::fromLatin1(caption), indexedName("chkSearchCaseTabs", index), parent);
        chkSearchCaseTabs[static_cast<std::size_t>(index)] = box;
        return box;
    };

    auto *frameWaSup = new QGroupBox(QStringLiteral("Washington Superior Court -  Case Details to Retrieve:"), page);
    frameWaSup->setObjectName(QStringLiteral("frameWaSup"));
    auto *waSup = new QGridLayout(frameWaSup);
    waSup->addWidget(tabBox(0, "Names", frameWaSup), 0, 0);
    waSup->addWidget(tabBox(1, "Docket", frameWaSup), 1, 0);
    waSup->addWidget(tabBox(2, "Judgments", frameWaSup), 2, 0);
    waSup->addWidget(tabBox(3, "Charges", frameWaSup), 0, 1);
    waSup->addWidget(tabBox(4, "Sentence", frameWaSup), 1, 1);
    waSup->addWidget(tabBox(5, "Accounting", frameWaSup), 2, 1);
    waSup->addWidget(tabBox(6, "Schedule", frameWaSup), 0, 2);
    // Index 13 sits with the superior-court boxes because 7 to 12 belong to the district/municipal
    // frame; caseTabBoxes maps it to the Documents key.
    waSup->addWidget(tabBox(13, "Document Images (where available)", frameWaSup), 1, 2);
    cmdSetDefaultTabs = restoreButton(QStringLiteral("cmdSetDefaultTabs"), frameWaSup);
    waSup->addWidget(cmdSetDefaultTabs, 2, 2, Qt::AlignRight);
    layout->addWidget(frameWaSup);

    auto *frameWaDiscis =
        new QGroupBox(QStringLiteral("Washington District/Municipal Courts - Case Details to Retrieve:"), page);
    frameWaDiscis->setObjectName(QStringLiteral("frameWaDiscis"));
    auto *discis = new QGridLayout(frameWaDiscis);
    discis->addWidget(plainLabel(QStringLiteral("Civil Cases:"), frameWaDiscis), 0, 0, 1, 3);
    discis->addWidget(tabBox(7, "Names", frameWaDiscis), 1, 0);
    discis->addWidget(tabBox(8, "Docket", frameWaDiscis), 1, 1);
    discis->addWidget(tabBox(9, "Judgments", frameWaDiscis), 1, 2);
    discis->addWidget(plainLabel(QStringLiteral("Non-Civil Cases:"), frameWaDiscis), 2, 0, 1, 3);
    discis->addWidget(tabBox(10, "Names", frameWaDiscis), 3, 0);
    discis->addWidget(tabBox(11, "Docket", frameWaDiscis), 3, 1);
    discis->addWidget(tabBox(12, "Violations", frameWaDiscis), 3, 2);
    cmdRestDefaultTabsNCCV = restoreButton(QStringLiteral("cmdRestDefaultTabsNCCV"), frameWaDiscis);
    discis->addWidget(cmdRestDefaultTabsNCCV, 3, 3, Qt::AlignRight);
    // The stretch on the last column pushes the restore button to the right edge.
    discis->setColumnStretch(3, 1);
    layout->addWidget(frameWaDiscis);

    auto *frameOreCts =
        new QGroupBox(QStringLiteral("Oregon Circuit/District Courts - Case Details to Retrieve:"), page);
    frameOreCts->setObjectName(QStringLiteral("frameOreCts"));
    auto *oregon = new QGridLayout(frameOreCts);
    // The caption order matches the indexes that caseTabBoxes and cmdResetOrDefaults_Click use: 5
    // is Finance and 6 is Accounting.
    const char *orCaptions[] = {"Names", "Docket", "Judgments", "Charges", "Sentence", "Finance", "Accounting"};
    for (int i = 0; i < 7; ++i)
        chkOrTabOpts[static_cast<std::size_t>(i)] =
            checkBox(QString::fromLatin1(orCaptions[i]), indexedName("chkOrTabOpts", i), frameOreCts);
    // First row Names, Docket, Judgments, Accounting; second row Charges, Sentence, Finance.
    oregon->addWidget(chkOrTabOpts[0], 0, 0);
    oregon->addWidget(chkOrTabOpts[1], 0, 1);
    oregon->addWidget(chkOrTabOpts[2], 0, 2);
    // Accounting (6) goes on the first row although it is last in the array.
    oregon->addWidget(chkOrTabOpts[6], 0, 3);
    oregon->addWidget(chkOrTabOpts[3], 1, 0);
    oregon->addWidget(chkOrTabOpts[4], 1, 1);
    oregon->addWidget(chkOrTabOpts[5], 1, 2);
    cmdResetOrDefaults = restoreButton(QStringLiteral("cmdResetOrDefaults"), frameOreCts);
    oregon->addWidget(cmdResetOrDefaults, 1, 4, Qt::AlignRight);
    oregon->setColumnStretch(4, 1);
    layout->addWidget(frameOreCts);

    auto *frame3 = new QGroupBox(QStringLiteral("Idaho Supreme Courts - Case Details to Retrieve:"), page);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto *idaho = new QHBoxLayout(frame3);
    const char *idCaptions[] = {"Names", "Docket", "Judgments", "Charges"};
    // Idaho's four boxes are indexed 0 to 3 in the order Names, Docket, Judgments, Charges.
    for (int i = 0; i < 4; ++i) {
        chkIdaho[static_cast<std::size_t>(i)] =
            checkBox(QString::fromLatin1(idCaptions[i]), indexedName("chkIdaho", i), frame3);
        idaho->addWidget(chkIdaho[static_cast<std::size_t>(i)]);
    }
    idaho->addStretch(1);
    cmdIdRestoreDefaultOpt = restoreButton(QStringLiteral("cmdIdRestoreDefaultOpt"), frame3);
    idaho->addWidget(cmdIdRestoreDefaultOpt);
    layout->addWidget(frame3);
    layout->addStretch(1);
    return page;
}

QWidget *frmOpts::buildAdvancedPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        plainLabel(QStringLiteral("Note: Only IT or System Administrators should modify the settings in this tab!! "),
                   page, true));

    auto *frameIPandPort = new QGroupBox(QStringLiteral("Vellamor Server IP Address and Port Assignment:"), page);
    frameIPandPort->setObjectName(QStringLiteral("frameIPandPort"));
    auto *server = new QVBoxLayout(frameIPandPort);
    QLabel *serverLabel = plainLabel(QStringLiteral("Select Primary Server IP Address:"), frameIPandPort);
    server->addWidget(serverLabel);
    cboxVmServerIPs = new QComboBox(frameIPandPort);
    cboxVmServerIPs->setObjectName(QStringLiteral("cboxVmServerIPs"));
    // Editable, so an address can be typed, but NoInsert keeps typed text out of the list;
    // selectedServerRow counts such text as no row.
    cboxVmServerIPs->setEditable(true);
    cboxVmServerIPs->setInsertPolicy(QComboBox::NoInsert);
    serverLabel->setBuddy(cboxVmServerIPs);
    // The accessible name goes on the line edit because that is what takes focus in an editable
    // combo box.
    cboxVmServerIPs->lineEdit()->setAccessibleName(serverLabel->text());
    server->addWidget(cboxVmServerIPs);
    QLabel *portLabel = plainLabel(QStringLiteral("Server Port (80=default 85=Alternate)"), frameIPandPort);
    server->addWidget(portLabel);
    txtPort = new QLineEdit(QStringLiteral("80"), frameIPandPort);
    txtPort->setObjectName(QStringLiteral("txtPort"));
    // Up to 10 characters can be typed; on OK, portFromBox accepts only 1 to 5 digits from 1 to
    // 65535.
    txtPort->setMaxLength(10);
    portLabel->setBuddy(txtPort);
    auto *port = new QHBoxLayout;
    port->addWidget(txtPort);
    port->addStretch(2);
    server->addLayout(port);
    // The designed caption doubles the ampersand so that it shows as one.
    server->addWidget(plainLabel(QStringLiteral("Note: Changes to IP Address & Port don't take affect until you exit "
                                                "the application completely and restart it."),
                                 frameIPandPort, true));
    layout->addWidget(frameIPandPort);

    auto *frame1 = new QGroupBox(QStringLiteral("Report Manager Settings:"), page);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *reports = new QVBoxLayout(frame1);
    reports->addWidget(plainLabel(
        QStringLiteral("Folder where search results, reports, and document images are saved:"), frame1, true));
    Text1 = new QPlainTextEdit(frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setTabChangesFocus(true);
    // The box is three text lines high plus 12 pixels of margin.
    Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 3 + 12);
    reports->addWidget(Text1);
    Command1 = new QPushButton(QStringLiteral("Restore Default Folder Setting"), frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    cmdChangeRptFolder = new QPushButton(QStringLiteral("Change Report Folder"), frame1);
    cmdChangeRptFolder->setObjectName(QStringLiteral("cmdChangeRptFolder"));
    cmdChangeRptFolder->setAutoDefault(false);
    auto *folderButtons = new QHBoxLayout;
    folderButtons->addWidget(Command1);
    folderButtons->addWidget(cmdChangeRptFolder);
    folderButtons->addStretch(1);
    reports->addLayout(folderButtons);
    layout->addWidget(frame1);
    layout->addStretch(1);
    return page;
}

void frmOpts::connectHandlers()
{
    // Fires on every change of the current row that is not blocked, whether from the user or from
    // code; only refill blocks it.
    connect(cboxVmServerIPs, &QComboBox::currentIndexChanged, this, [this] { cboxVmServerIPs_Click(); });
    // idToggled fires both for the option turned off and for the one turned on; only the one
    // turned on is passed on.
    connect(m_defaultStateGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            optDefaultState_Click(id);
    });
    connect(chkEnableAcctg, &QCheckBox::toggled, this, [this] { chkEnableAcctg_Click(); });
    connect(chkPrintoutName, &QCheckBox::toggled, this, [this] { chkPrintoutName_Click(); });
    connect(cmdChangeRptFolder, &QPushButton::clicked, this, [this] { cmdChangeRptFolder_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdSetDefaultTabs, &QPushButton::clicked, this, [this] { cmdSetDefaultTabs_Click(); });
    connect(cmdRestDefaultTabsNCCV, &QPushButton::clicked, this, [this] { cmdRestDefaultTabsNCCV_Click(); });
    connect(cmdResetOrDefaults, &QPushButton::clicked, this, [this] { cmdResetOrDefaults_Click(); });
    connect(cmdIdRestoreDefaultOpt, &QPushButton::clicked, this, [this] { cmdIdRestoreDefaultOpt_Click(); });
    // OK and Cancel go through their handlers, so that closing can tell a save from a discard.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// --- Load -------------------------------------------------------------------------------------------

std::vector<frmOpts::BoxOption> frmOpts::caseTabBoxes() const
{
    // Section and key in options.ini for each tab box. LoadOpts and SaveOpts both walk this list,
    // so a box added here is loaded and saved with no other change. chkSearchCaseTabs[13] maps to
    // the Documents key, not to Schedule.
    return {
        {"CaseSearchTabs", "Names", chkSearchCaseTabs[0]},
        {"CaseSearchTabs", "Docket", chkSearchCaseTabs[1]},
        {"CaseSearchTabs", "Judgments", chkSearchCaseTabs[2]},
        {"CaseSearchTabs", "Charges", chkSearchCaseTabs[3]},
        {"CaseSearchTabs", "Sentence", chkSearchCaseTabs[4]},
        {"CaseSearchTabs", "Accounting", chkSearchCaseTabs[5]},
        {"CaseSearchTabs", "Schedule", chkSearchCaseTabs[6]},
        {"CaseSearchTabs", "Documents", chkSearchCaseTabs[13]},
        {"CivilCaseTabs", "Names", chkSearchCaseTabs[7]},
        {"CivilCaseTabs", "Docket", chkSearchCaseTabs[8]},
        {"CivilCaseTabs", "Judgments", chkSearchCaseTabs[9]},
        {"NonCivilCaseTabs", "Names", chkSearchCaseTabs[10]},
        {"NonCivilCaseTabs", "Docket", chkSearchCaseTabs[11]},
        {"NonCivilCaseTabs", "Violations", chkSearchCaseTabs[12]},
        {"OrCaseSearchTabs", "Names", chkOrTabOpts[0]},
        {"OrCaseSearchTabs", "Docket", chkOrTabOpts[1]},
        {"OrCaseSearchTabs", "Judgments", chkOrTabOpts[2]},
        {"OrCaseSearchTabs", "Charges", chkOrTabOpts[3]},
        {"OrCaseSearchTabs", "Sentence", chkOrTabOpts[4]},
        {"OrCaseSearchTabs", "Finance", chkOrTabOpts[5]},
        {"OrCaseSearchTabs", "Accounting", chkOrTabOpts[6]},
        {"IdCaseSearchTabs", "Names", chkIdaho[0]},
        {"IdCaseSearchTabs", "Docket", chkIdaho[1]},
        {"IdCaseSearchTabs", "Judgments", chkIdaho[2]},
        {"IdCaseSearchTabs", "Charges", chkIdaho[3]},
    };
}

// The store is created on first use, and again after Cancel or the close box has reset
// OptionsStore.
CSetting &frmOpts::store()
{
    if (!OptionsStore)
        OptionsStore = std::make_unique<CSetting>();
    return *OptionsStore;
}

void frmOpts::Form_Load()
{
    // The store is opened on options.ini in INI mode before any load step reads it.
    store().Init(QStringLiteral("options.ini"), CSetting::IniFileMode);
    LoadOpts();
}

void frmOpts::LoadOpts()
{
    runStep("LoadOpts", [this] {
        // The returned copy lets the two extra boxes be appended without changing the list that
        // SaveOpts walks.
        std::vector<BoxOption> boxes = caseTabBoxes();
        boxes.push_back({"Searching", "EnableMRU", chkEnableMRU});
        boxes.push_back({"Accounting", "EnableAcctg", chkEnableAcctg});
        for (const BoxOption &o : boxes) {
            const QString value = store().GetSettingStr(QLatin1String(o.section), QLatin1String(o.key), kZero);
            // A box defaults to "0" when its key is absent, and any stored value other than "0"
            // ticks it (isOn).
            Controls::setCheck(o.box, OptionRules::isOn(value) ? 1 : 0);
        }
    });

    // The server list is filled before the default server is selected, because
    // serverRowForDefaultIp checks the position against the list's count.
    runStep("LoadOpts", [this] { loadServerList(); });
    runStep("LoadOpts", [this] { selectDefaultServer(); });

    runStep("LoadOpts", [this] {
        // The default "A" is neither "0" nor "1", so an absent ShowAlerts leaves alerts off and
        // the box cleared.
        const QString alerts =
            store().GetSettingStr(kCommunications, QStringLiteral("ShowAlerts"), QStringLiteral("A"));
        ShowAlerts = alerts == kOne;
        Controls::setCheck(chkShowAlerts, ShowAlerts ? 1 : 0);
    });

    runStep("LoadOpts", [this] {
        const QString absent = QStringLiteral("A");
        const QString batch = store().GetSettingStr(kCommunications, QStringLiteral("BatchSearch"), absent);
        BatchSearchDefault = batch == kOne;
        // An absent BatchSearch turns the flag off but leaves the box as it is; a present value
        // other than "1" clears the box.
        if (batch != absent)
            Controls::setCheck(chkBatchSearch, BatchSearchDefault ? 1 : 0);
    });

    runStep("LoadOpts", [this] {
        QStringList items;
        // 29 items, "2" to "30", so an item's row is its minutes minus 2.
        for (int minutes = 2; minutes <= 30; ++minutes)
            items << QString::number(minutes);
        // Passing the current row keeps the selection when the dialog reloads at the end of
        // SaveOpts.
        refill(cboxInactiveMins, items, cboxInactiveMins->currentIndex());
        const OptionRules::InactivityMinutes inactivity =
            OptionRules::readInactivityMinutes(GetOption(kGeneral, QStringLiteral("InactivityTimeOut")));
        // The global takes the stored text, not the list row.
        InactivityTimeoutMins = inactivity.minutes;
        Controls::setListIndex(cboxInactiveMins, inactivity.row);
    });

    runStep("LoadOpts", [this] {
        refill(
            cboxSearchTimeout,
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
            cboxSearchTimeout->currentIndex());
        // The previous SearchTimeoutMins is the fallback for unreadable text. The result is always
        // 1 to 5, so the row is 0 to 4.
        SearchTimeoutMins =
            OptionRules::readSearchTimeout(GetOption(kSearching, QStringLiteral("SearchTimeout")), SearchTimeoutMins);
        Controls::setListIndex(cboxSearchTimeout, SearchTimeoutMins - 1);
    });

    runStep("LoadOpts", [this] {
        refill(cboxMaxSearchingMsgs,
               {QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"),
                QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("25")},
               cboxMaxSearchingMsgs->currentIndex());
        MaxSearchingMsgs =
            OptionRules::readSearchingMsgs(GetOption(kSearching, QStringLiteral("SearchingMsgs")), MaxSearchingMsgs);
        // A count missing from the list, such as 20, selects the "12" row, while MaxSearchingMsgs
        // keeps the stored 20 until the next save.
        int row = cboxMaxSearchingMsgs->findText(QString::number(MaxSearchingMsgs), Qt::MatchExactly);
        if (row < 0)
            row = cboxMaxSearchingMsgs->findText(QStringLiteral("12"), Qt::MatchExactly);
        Controls::setListIndex(cboxMaxSearchingMsgs, row);
    });

    runStep("LoadOpts", [this] {
        // readDefaultView always gives one of four codes, and each code appears in
        // DefaultStateKeys.
        DefaultViewCode = OptionRules::readDefaultView(GetOption(kSearching, QStringLiteral("DefaultView")));
        // The dialog's option of the code, and the search form's court-list row (the list's
        // handler selects the state and court).
        for (std::size_t option = 0; option < std::size(DefaultStateKeys); ++option) {
            const char *key = DefaultStateKeys[option];
            // Index 3 has no key and is skipped. The keys are distinct, so at most one option
            // matches.
            if (key == nullptr || DefaultViewCode != QLatin1String(key))
                continue;
            Controls::setOption(optDefaultState[option]);
            if (WindowHost::SearchForm *form = WindowHost::searchForm())
                form->selectJurisdiction(CourtSystems::rowOfState(DefaultViewCode));
        }
    });

    runStep("LoadOpts", [this] {
        // ReportFolderFromOption turns the stored text into the folder path; when the stored value
        // is "0", that path is written back in its place.
        const QString folder = GetOption(kSearching, QStringLiteral("ReportFolder"));
        ReportFolderPath = ReportFolderFromOption(folder);
        if (folder == kZero)
            store().SaveSettingStr(kSearching, QStringLiteral("ReportFolder"), ReportFolderPath);
        Text1->setPlainText(ReportFolderPath);
        EnsureFolder(ReportFolderPath);
    });

    // Records the port box's text before this load overwrites it: on the first load that is the
    // "80" set in buildAdvancedPage, and later it is the text the box held when OK reloaded the
    // dialog.
    runStep("LoadOpts", [this] { LoadedPort = txtPort->text().trimmed(); });

    runStep("LoadOpts", [this] {
        const QString port = GetOption(kCommunications, QStringLiteral("VMServerPort"));
        // For example, "85" gives 85, "0" or "70000" gives 80, and "abc" keeps the current
        // ServerPort when that is a port.
        ServerPort = OptionRules::readPort(port, ServerPort);
        // Only a stored "0" is rewritten, as the default port; other values that are not ports
        // stay in the file and are only logged.
        if (port == kZero)
            store().SaveSettingStr(kCommunications, QStringLiteral("VMServerPort"), QString::number(ServerPort));
        else if (!TextToWhole(port, 1, 65535))
            LogAppInfo(QStringLiteral("Options: the server port '") + port + QStringLiteral("' is not valid; using ") +
                       QString::number(ServerPort));
        // The box shows the port in use, not the stored text.
        Controls::setText(txtPort, QString::number(ServerPort));
    });

    runStep("LoadOpts", [this] {
        // When DefaultToWaIndex is absent or "0", the key is written back as "0" and the box
        // cleared; any other value ticks the box.
        if (store().GetSettingStr(kSearching, QStringLiteral("DefaultToWaIndex"), kZero) == kZero) {
            DefaultToWaIndexFlag = kZero;
            store().SaveSettingStr(kSearching, QStringLiteral("DefaultToWaIndex"), kZero);
            Controls::setCheck(chkDefaultToIndex, 0);
        } else {
            DefaultToWaIndexFlag = kOne;
            Controls::setCheck(chkDefaultToIndex, 1);
        }
    });

    runStep("LoadOpts", [this] { loadReportHeader(); });
}

void frmOpts::loadServerList()
{
    // Reads the selected row before the list is rebuilt so that a reload keeps it; refill selects
    // none when the row lies beyond the new list.
    const int keepRow = selectedServerRow();
    QStringList addresses;
    const QString first = store().GetSettingStr(kCommunications, QStringLiteral("VMServerIP1"), kZero);
    // A missing VMServerIP1 shows an error and falls back to the two built-in addresses;
    // VMServerIP2 to 5 are then not read.
    if (first == kZero) {
        Prompts::message(QStringLiteral("Error Reading Configuration File .."),
                         QStringLiteral("An IP Address for the Vellamor Server was not found in the Options.Ini "
                                        "configuration file. Please contact Vellamor to Correct this."),
                         Prompts::Critical | Prompts::OkOnly, this);
        addresses << DefaultServerAddresses[0] << DefaultServerAddresses[1];
    } else {
        addresses << first;
        // Addresses 2 to 5 that are absent or "0" are skipped, so a row need not match its key
        // number: with IP2 absent, VMServerIP3 sits at row 1.
        for (int n = 2; n <= 5; ++n) {
            const QString address =
                store().GetSettingStr(kCommunications, QStringLiteral("VMServerIP%1").arg(n), kZero);
            if (address != kZero)
                addresses << address;
        }
    }
    // Refilling with signals blocked keeps the rebuild from writing DefaultIP.
    refill(cboxVmServerIPs, addresses, keepRow);
}

void frmOpts::selectDefaultServer()
{
    // An absent DefaultIP reads as "0", which selects the first server.
    const QString stored = store().GetSettingStr(kCommunications, QStringLiteral("DefaultIP"), kZero);
    // A row of -1 clears the selection. No row, meaning a position past the list, leaves the row
    // refill kept and is logged.
    if (const auto row = OptionRules::serverRowForDefaultIp(stored, cboxVmServerIPs->count()))
        Controls::setListIndex(cboxVmServerIPs, *row);
    else
        LogAppInfo(QStringLiteral("Options: the server position '") + stored +
                   QStringLiteral("' names no server of the list."));
}

void frmOpts::loadReportHeader()
{
    // The "x" default tells an absent key apart from a stored "0" or "1".
    const QString absent = QStringLiteral("x");
    const QString flag = store().GetSettingStr(kSearching, QStringLiteral("PrintHdr"), absent);
    // On the first run the header is off, the phrase is the placeholder, and both keys are written
    // so that the next load finds them.
    if (flag == absent) {
        PrintHdrFlag = kZero;
        PrintHdrText = OptionRules::PrintNamePlaceholder;
        store().SaveSettingStr(kSearching, QStringLiteral("PrintHdr"), kZero);
        store().SaveSettingStr(kSearching, QStringLiteral("PrintHdrVal"), OptionRules::PrintNamePlaceholder);
        Controls::setCheck(chkPrintoutName, 0);
        return;
    }
    Controls::setCheck(chkPrintoutName, flag == kOne ? 1 : 0);
    // The phrase box can be edited only while the header is on, as chkPrintoutName_Click also
    // keeps it.
    txtPrintName->setEnabled(flag == kOne);
    PrintHdrFlag = flag == kZero ? kZero : kOne;

    const QString phrase = store().GetSettingStr(kSearching, QStringLiteral("PrintHdrVal"), absent);
    // An absent or empty phrase becomes the placeholder, in the file as well as in memory.
    if (phrase == absent || phrase.isEmpty()) {
        store().SaveSettingStr(kSearching, QStringLiteral("PrintHdrVal"), OptionRules::PrintNamePlaceholder);
        PrintHdrText = OptionRules::PrintNamePlaceholder;
    } else {
        PrintHdrText = phrase;
    }
    Controls::setText(txtPrintName, PrintHdrText);
}

int frmOpts::selectedServerRow() const
{
    const int row = cboxVmServerIPs->currentIndex();
    // Text typed over the selection in the editable list differs from the row's item, so it counts
    // as no row (-1), and DefaultIP is then saved as "0".
    if (row < 0 || cboxVmServerIPs->currentText() != cboxVmServerIPs->itemText(row))
        return -1;
    return row;
}

void frmOpts::cboxVmServerIPs_Click()
{
    // Being connected only adds the notice; the position is saved either way.
    if (ServerConnected) {
        Prompts::message(QStringLiteral("Vellamor - User Notification"),
                         QStringLiteral("Note: ** The 'Courts Server Address' Preference will NOT take affect until "
                                        "the next time you login to the Vellamor Server.") +
                             QStringLiteral("\r\n\r\n") +
                             QStringLiteral("Reason: You are currently connected to a Vellamor Server."),
                         Prompts::Information | Prompts::OkOnly, this);
    }
    // The 1-based position is saved at once, before OK: row 2 writes "3", and no row (-1) writes
    // "0", which the next load reads as the first entry.
    store().SaveSettingStr(kCommunications, QStringLiteral("DefaultIP"),
                           QString::number(cboxVmServerIPs->currentIndex() + 1));
}

void frmOpts::optDefaultState_Click(int Index)
{
    // Checks the id against the key table, so id 3 and ids outside the table leave
    // PendingDefaultView unchanged.
    if (Index >= 0 && Index < static_cast<int>(std::size(DefaultStateKeys)) && DefaultStateKeys[Index] != nullptr)
        PendingDefaultView = QLatin1String(DefaultStateKeys[Index]);
}

// --- Save -------------------------------------------------------------------------------------------

void frmOpts::SaveOpts()
{
    runStep("SaveOpts", [this] {
        // Reads the chosen list text; unreadable text keeps the previous value.
        SearchTimeoutMins = OptionRules::readSmallWhole(cboxSearchTimeout->currentText()).value_or(SearchTimeoutMins);
        store().SaveSettingStr(kSearching, QStringLiteral("SearchTimeout"), QString::number(SearchTimeoutMins));
    });

    runStep("SaveOpts", [this] {
        store().SaveSettingStr(kSearching, QStringLiteral("EnableMRU"), checkText(chkEnableMRU));
        // The search form gets the MRU choice as the text "True" or "False".
        if (WindowHost::SearchForm *form = WindowHost::searchForm())
            form->setOptChangeEvent(chkEnableMRU->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    });

    runStep("SaveOpts", [this] {
        // Walks the same list that LoadOpts reads, so every tab box is written as "1" or "0".
        for (const BoxOption &o : caseTabBoxes())
            store().SaveSettingStr(QLatin1String(o.section), QLatin1String(o.key), checkText(o.box));
    });

    runStep("SaveOpts", [this] {
        SaveOption(kAccounting, QStringLiteral("EnableAcctg"), checkText(chkEnableAcctg));
        AcctgEnabled = chkEnableAcctg->isChecked();
        if (WindowHost::SearchForm *form = WindowHost::searchForm())
            form->enableAccountingCode(AcctgEnabled);
    });

    runStep("SaveOpts", [this] {
        // Saved as the list shows it, trimmed, and kept as text in InactivityTimeoutMins.
        const QString minutes = cboxInactiveMins->currentText().trimmed();
        SaveOption(kGeneral, QStringLiteral("InactivityTimeOut"), minutes);
        InactivityTimeoutMins = minutes;
    });

    runStep("SaveOpts", [this] {
        // The chosen court system becomes the default, and the search form's court system.
        for (std::size_t option = 0; option < std::size(DefaultStateKeys); ++option) {
            const char *key = DefaultStateKeys[option];
            // Only the first checked option that has a key counts; when no such option is checked,
            // PendingDefaultView keeps what the toggle handler or an earlier step set.
            if (key == nullptr || !optDefaultState[option]->isChecked())
                continue;
            // Set here as well as in the toggle handler, so the saved view follows the checked
            // option even when no toggle was seen.
            PendingDefaultView = QLatin1String(key);
            if (WindowHost::SearchForm *form = WindowHost::searchForm())
                form->selectCourtSystem(PendingDefaultView);
            break;
        }
    });

    runStep("SaveOpts", [this] {
        // Runs after the previous step, so it saves the view just chosen and makes it the current
        // default.
        store().SaveSettingStr(kSearching, QStringLiteral("DefaultView"), PendingDefaultView);
        DefaultViewCode = PendingDefaultView;
    });

    runStep("SaveOpts", [this] {
        SaveOption(kCommunications, QStringLiteral("ShowAlerts"), checkText(chkShowAlerts));
        ShowAlerts = chkShowAlerts->isChecked();
    });

    runStep("SaveOpts", [this] {
        SaveOption(kCommunications, QStringLiteral("BatchSearch"), checkText(chkBatchSearch));
        BatchSearchDefault = chkBatchSearch->isChecked();
    });

    runStep("SaveOpts", [this] {
        // An empty or blank box stands for the Reports folder of the program folder.
        if (Text1->toPlainText().trimmed().isEmpty())
            Text1->setPlainText(DefaultReportFolder());
        // Trimmed before saving, so blanks typed around a path are not stored.
        store().SaveSettingStr(kSearching, QStringLiteral("ReportFolder"), Text1->toPlainText().trimmed());
    });

    runStep("SaveOpts", [this] {
        // An emptied box gets back the text from the last load, and ServerPort changes only when
        // that text is a port; otherwise a box holding a port, such as "85", sets ServerPort to
        // 85.
        if (txtPort->text().isEmpty()) {
            Controls::setText(txtPort, LoadedPort);
            if (const auto port = OptionRules::portFromBox(LoadedPort))
                ServerPort = *port;
        } else if (const auto port = OptionRules::portFromBox(txtPort->text())) {
            ServerPort = *port;
        }
        // Stores the box text, trimmed; readPort deals with whatever it holds on the next load.
        store().SaveSettingStr(kCommunications, QStringLiteral("VMServerPort"), txtPort->text().trimmed());
    });

    runStep("SaveOpts", [this] {
        // Follows the same 1-based rule as the click handler: typed text that matches no row saves
        // "0".
        store().SaveSettingStr(kCommunications, QStringLiteral("DefaultIP"), QString::number(selectedServerRow() + 1));
    });

    runStep("SaveOpts", [this] {
        SaveOption(kSearching, QStringLiteral("DefaultToWaIndex"), checkText(chkDefaultToIndex));
        DefaultToWaIndexFlag = checkText(chkDefaultToIndex);
    });

    runStep("SaveOpts", [this] {
        if (chkPrintoutName->isChecked()) {
            SaveOption(kSearching, QStringLiteral("PrintHdr"), kOne);
            PrintHdrFlag = kOne;
            // An empty phrase is saved as the placeholder, so this step never writes PrintHdrVal
            // empty.
            PrintHdrText = txtPrintName->text().isEmpty() ? OptionRules::PrintNamePlaceholder : txtPrintName->text();
            SaveOption(kSearching, QStringLiteral("PrintHdrVal"), PrintHdrText);
        } else {
            SaveOption(kSearching, QStringLiteral("PrintHdr"), kZero);
            PrintHdrFlag = kZero;
            // With the header off only PrintHdr is written and the stored phrase stays in the
            // file; the reload at the end of SaveOpts sets PrintHdrText from that phrase again.
            PrintHdrText = OptionRules::PrintNamePlaceholder;
        }
    });

    runStep("SaveOpts", [this] {
        // The list text, such as "14", is stored as it is and read as a number for the in-memory
        // count.
        const QString messages = cboxMaxSearchingMsgs->currentText();
        SaveOption(kSearching, QStringLiteral("SearchingMsgs"), messages);
        MaxSearchingMsgs = OptionRules::readSmallWhole(messages).value_or(MaxSearchingMsgs);
    });

    // Reloads everything from the store, so the controls and globals show what was saved; LoadOpts
    // passes the lists' current rows to refill, so the chosen rows are kept.
    runStep("SaveOpts", [this] { LoadOpts(); });
}

// --- Commands ---------------------------------------------------------------------------------------

void frmOpts::chkEnableAcctg_Click()
{
    // The box takes effect through OK.
}

void frmOpts::chkPrintoutName_Click()
{
    // loadReportHeader sets the same state, so after loading the phrase box and the check box
    // agree.
    txtPrintName->setEnabled(chkPrintoutName->isChecked());
}

QString frmOpts::BrowseForFolder()
{
    // Browsing starts at the current folder text; cmdChangeRptFolder_Click treats an empty result
    // as no choice.
    return Prompts::folder(QStringLiteral("Select Directory"), Text1->toPlainText().trimmed(), this);
}

void frmOpts::cmdChangeRptFolder_Click()
{
    // The old text is kept so that a cancelled or rejected choice can be put back.
    const QString kept = Text1->toPlainText();
    Text1->setPlainText(BrowseForFolder());
    const QString title = QStringLiteral("Report Folder Not Selected..");
    if (Text1->toPlainText().trimmed().isEmpty()) {
        Text1->setPlainText(kept);
        Prompts::message(title, QStringLiteral("No Report Folder was Selected. No change was made."),
                         Prompts::Exclamation | Prompts::OkOnly, this);
    } else if (!ReportFolderExists(Text1->toPlainText())) {
        Prompts::message(title, QStringLiteral("Invalid Folder Selection. Restoring to default setting."),
                         Prompts::Exclamation | Prompts::OkOnly, this);
        // Puts back the text from before browsing.
        Text1->setPlainText(kept);
    }
}

void frmOpts::Command1_Click()
{
    // Only the box changes; the folder is written to the file on OK.
    Text1->setPlainText(DefaultReportFolder());
}

namespace {

// Ticks first, then clears, by index; every index must be below N.
template <std::size_t N>
void setBoxes(const std::array<QCheckBox *, N> &boxes, std::initializer_list<int> ticked,
              std::initializer_list<int> cleared)
{
    for (const int i : ticked)
        Controls::setCheck(boxes[static_cast<std::size_t>(i)], 1);
    for (const int i : cleared)
        Controls::setCheck(boxes[static_cast<std::size_t>(i)], 0);
}

} // namespace

void frmOpts::cmdSetDefaultTabs_Click()
{
    // Superior court: Names, Docket, Judgments and Documents (13) on; Charges, Sentence,
    // Accounting and Schedule off.
    setBoxes(chkSearchCaseTabs, {0, 1, 2, 13}, {3, 4, 5, 6});
}

void frmOpts::cmdRestDefaultTabsNCCV_Click()
{
    // All six district/municipal boxes, 7 to 12, on; none is cleared.
    setBoxes(chkSearchCaseTabs, {7, 8, 9, 10, 11, 12}, {});
}

void frmOpts::cmdResetOrDefaults_Click()
{
    // Oregon: every box on except Charges (3) and Sentence (4).
    setBoxes(chkOrTabOpts, {0, 1, 2, 5, 6}, {3, 4});
}

void frmOpts::cmdIdRestoreDefaultOpt_Click()
{
    // All four Idaho boxes on.
    setBoxes(chkIdaho, {0, 1, 2, 3}, {});
}

void frmOpts::cmdOK_Click()
{
    // Only a whole number from 1 to 65535 is a port: anything else would fail the next connect.
    if (!OptionRules::portFromBox(txtPort->text())) {
        // The box is reset to 80 and the dialog stays open, so the user sees the change before
        // pressing OK again.
        Prompts::message(QStringLiteral("Vellamor - Invalid Port Selection"),
                         QStringLiteral("Invalid Port Selection - Port changed to Default Setting! Check setting "
                                        "before continuing.."),
                         Prompts::Critical | Prompts::OkOnly, this);
        Controls::setText(txtPort, QString::number(OptionRules::DefaultPort));
        return;
    }
    // Saving happens only after the port box passes the check.
    SaveOpts();
    // Set before close() so that closeEvent keeps the store.
    m_saved = true;
    close();
}

void frmOpts::cmdCancel_Click()
{
    // Drops the loaded store; store() builds a fresh one on next use.
    OptionsStore.reset();
    close();
}

void frmOpts::reject()
{
    // Escape reaches QDialog::reject, so it takes the Cancel path and resets the store as well.
    cmdCancel_Click();
}

void frmOpts::closeEvent(QCloseEvent *event)
{
    // The close box discards the changes, as Cancel does.
    if (!m_saved)
        OptionsStore.reset();
    // Closing is always accepted; with WA_DeleteOnClose the dialog is then deleted and g_instance
    // becomes null.
    event->accept();
}
