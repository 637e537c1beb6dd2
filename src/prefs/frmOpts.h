#pragma once

#include "core/CSetting.h"

#include <QDialog>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The jurisdiction code of the default-court option chosen last in the options dialog ("OR",
// "WA", "FED" or "ID"); OK saves it as [Searching] DefaultView.
inline QString PendingDefaultView;

// "Vellamor Options/Preferences": the settings of options.ini on three pages (General, Court
// Preferences, Advanced). Opening it reads options.ini into its controls and into the running
// program (LoadOpts); "Ok" writes the controls back, applies them at once to the program and to
// the search form, and reads the file back (SaveOpts); "Cancel" and the close box close it
// without saving. Only the server list writes before OK: choosing a server saves its position
// at once.
//
// The dialog exists once (instance()) and is shown modeless, without an owner. Setting one of
// its controls from code runs that control's handler, as a click does (platform/Controls.h).
class frmOpts final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmOpts)

public:
    // Builds the dialog and runs its load (Form_Load), which fills every control.
    explicit frmOpts(QWidget *parent = nullptr);
    ~frmOpts() override;

    // The open options dialog, or nullptr.
    static frmOpts *instance();
    // The main window's Options command: shows the open dialog, or creates, loads and shows a
    // new one, centred on the screen. Returns it.
    static frmOpts *showDialog(QWidget *owner = nullptr);

    // --- Load and save ---------------------------------------------------------------------------
    void Form_Load();
    void LoadOpts();
    void SaveOpts();

    // --- Handlers ---------------------------------------------------------------------------------
    void cboxVmServerIPs_Click();
    void optDefaultState_Click(int Index);
    void chkEnableAcctg_Click();
    void chkPrintoutName_Click();
    void cmdChangeRptFolder_Click();
    void Command1_Click();
    void cmdSetDefaultTabs_Click();
    void cmdRestDefaultTabsNCCV_Click();
    void cmdResetOrDefaults_Click();
    void cmdIdRestoreDefaultOpt_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The folder the user picks, or "" when the picker was cancelled.
    QString BrowseForFolder();

    // The server list's selected entry (0-based), -1 when none is selected or the text in the
    // list was typed and is none of its entries.
    int selectedServerRow() const;

    // The dialog's settings store (created on first use; nullptr after Cancel released it).
    CSetting *optionsStore() const { return OptionsStore.get(); }
    // The trimmed port text the port box held when LoadOpts last started.
    const QString &loadedPort() const { return LoadedPort; }

    // --- Controls ---------------------------------------------------------------------------------
    QTabWidget *SSTab1{};
    QPushButton *cmdCancel{};
    QPushButton *cmdOK{};

    // General.
    QCheckBox *chkEnableMRU{};
    QCheckBox *chkShowAlerts{};
    QCheckBox *chkBatchSearch{};
    QCheckBox *chkDefaultToIndex{};
    QCheckBox *chkCaseDefault{};
    QComboBox *cboxSearchTimeout{};
    QComboBox *cboxMaxSearchingMsgs{};
    QComboBox *cboxInactiveMins{};
    QCheckBox *chkEnableAcctg{};
    QCheckBox *chkPrintoutName{};
    QLineEdit *txtPrintName{};

    // Court Preferences. optDefaultState: 0 Oregon, 1 Washington, 2 Federal Bankruptcy,
    // 3 Federal District (disabled), 4 Idaho. chkSearchCaseTabs: 0-6 and 13 Washington Superior,
    // 7-9 district civil, 10-12 district non-civil.
    std::array<QRadioButton *, 5> optDefaultState{};
    std::array<QCheckBox *, 14> chkSearchCaseTabs{};
    std::array<QCheckBox *, 7> chkOrTabOpts{};
    std::array<QCheckBox *, 4> chkIdaho{};
    QPushButton *cmdSetDefaultTabs{};
    QPushButton *cmdRestDefaultTabsNCCV{};
    QPushButton *cmdResetOrDefaults{};
    QPushButton *cmdIdRestoreDefaultOpt{};

    // Advanced.
    QComboBox *cboxVmServerIPs{};
    QLineEdit *txtPort{};
    QPlainTextEdit *Text1{};
    QPushButton *Command1{};
    QPushButton *cmdChangeRptFolder{};

    // The two server addresses offered when options.ini names none.
    static inline const std::array<QString, 2> DefaultServerAddresses{QStringLiteral("192.0.2.10"),
                                                                      QStringLiteral("192.0.2.11")};

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // One tab or switch option: its section and key of options.ini, and the box that shows it.
    struct BoxOption
    {
        const char *section;
        const char *key;
        QCheckBox *box;
    };
    // The case-detail tab boxes of the four court systems, in the order they are saved.
    std::vector<BoxOption> caseTabBoxes() const;

    QWidget *buildGeneralPage();
    QWidget *buildCourtPage();
    QWidget *buildAdvancedPage();
    void connectHandlers();

    CSetting &store();
    void loadServerList();
    void selectDefaultServer();
    void loadReportHeader();

    std::unique_ptr<CSetting> OptionsStore;
    QString LoadedPort;
    QButtonGroup *m_defaultStateGroup{};
    bool m_saved{false};
};
