#pragma once

#include "search/SearchFormMenus.h"
#include "windowing/WindowHost.h"

#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The search form: the one window in which the user composes every search. It exists once
// (instance()); the main window shows it as a child window, its court menus drive it through
// optCourtSelection_Click and its selectors, and the options dialog signals it through the
// hidden txtOptChangeEventHandler.
//
// Every control the other parts of the search entry read is a public member under its own
// name; arrays of controls are std::arrays indexed as on the form. Setting an option, check
// box, list row or text from code runs its handler (the handlers hang on the controls' change
// signals), and setting it to the value it already has runs none (platform/Controls.h).
//
// Frames that the form takes out of view are parked (Controls::parkFrame): a parked frame is
// hidden whatever its own visibility, and each of the two changes on its own.
//
// The program's start and the windows below the form reach it as WindowHost::SearchForm.
class frmSearchWA final : public QWidget, public WindowHost::SearchForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmSearchWA)

public:
    // Builds the form and runs its load (Form_Load). The form becomes the instance. menus: the
    // main window's items the form keeps in step (check marks, Save).
    explicit frmSearchWA(const SearchFormMenus &menus = {}, QWidget *parent = nullptr);
    ~frmSearchWA() override;

    // The loaded search form, or nullptr when none is loaded (before the first use, or after
    // Cancel unloaded it).
    static frmSearchWA *instance();

    // The main window's menu items the form keeps in step (check marks, Save).
    void setMainMenus(const SearchFormMenus &menus);
    const SearchFormMenus &mainMenus() const { return m_menus; }

    // Shows the form (in the main window: its frame, made the active child window) and activates
    // it.
    void showAndActivate();

    // --- As the start and the other windows see the form ---------------------------------------
    void showForNewSearch() override;
    void hideTakingNoKeys() override;
    void selectCourtOption(int index) override;
    void selectStateOption(int index) override;
    void selectJurisdiction(int row) override;
    void setOptChangeEvent(const QString &text) override;
    void enableAccountingCode(bool enabled) override;
    void repaintForm() override;

    // --- Load, state and court set-up ---------------------------------------------------------
    void Form_Load();
    void optState_Click(int Index);
    void optCourtSelection_Click(int Index);
    void cmdClearForm_Click();
    void LoadAppOptions();
    void InitCountyRadioBtns();
    void LoadDiscisCourtData();
    void txtOptChangeEventHandler_Change();
    // The form became, or stopped being, the active window: Save follows.
    void Form_Activate();
    void Form_Deactivate();

    // --- Search kinds and scope -----------------------------------------------------------------
    void optSearchType_Click(int Index);
    void optSearchWhere_Click(int Index);
    void optSearchWhere_DblClick(int Index);
    void optDiscisSearch_Click(int Index);
    void optOrCDcourts_Click(int Index);
    void ShowOrHideFrame11(bool show);
    void ShowOrHideFrame12(bool show);
    void ShowOrHideBatchCaseSearchFrame(bool show);
    void ShowOrHideDiscisFrames(bool show);
    void lblHelp_Click(int Index);

    // --- Lists ----------------------------------------------------------------------------------
    void LoadCaseTypes(const QString &StateKey);
    void lstJurisdictions_Click();
    void cboxCountyList_Click();
    void lboxDiscisCourtNames_Click();
    void cmdSelectAllCourts_Click();
    void cmdClearCourtList_Click();
    void cmdCheckAll_Click(int Index);
    void cmdUnCheckAll_Click(int Index);
    void lboxCountyOrProfile_Click();
    void lboxMultiJurisdiction_ItemCheck(int Item);
    void cmdSelAll_Click();
    void cmdClrAll_Click();
    void cmdSelBk_Click(int Index);
    void cmdEditAcctID_Click();
    void cmdCancel_Click();

    // --- Search years ---------------------------------------------------------------------------
    void LoadSearchYears(const QString &StateKey);
    void cboxSearchStartYear_Click();
    void cboxSearchStartYear1_Click();
    void optSearchYears_Click(int Index);
    void optSearchYears1_Click(int Index);

    // --- Templates and recent entries -----------------------------------------------------------
    void LoadSearchProfileList();
    void lboxSearchProfiles_DblClick();
    void InitMruList(const QString &SearchType);
    void cboxLastBizOrCase_Click();
    void cboxCaseMRUs_Click();
    void ShowMRU(bool show);

    // --- Court-system frames and batch county lists ----------------------------------------------
    void EnableDiscisSearchControls(bool enable);
    void HideBankruptcyFrames();
    void ShowBankruptcyFrames();
    void LoadAllWaCountyCombos();
    void LoadAllOrCountyCombos();
    void LoadAllIdCountyCombos();
    void ShowCaseNumberExample();
    bool HasOrCountyWithoutDistrictCourt() const;
    bool HasOrCountyWithoutJuvenileSupport() const;

    // --- Batch entry and Start Search -----------------------------------------------------------
    void chkBulkSearch_Click();
    void cmdBatchSearch_Click(int Index);
    void cmdBeginSearch_Click();
    // Moves the keyboard focus one field on, as the Tab key does.
    void focusNextField() { focusNextChild(); }

    // --- Reading the lists ------------------------------------------------------------------------
    // The texts of the checked entries of a check-box list, in list order.
    static QStringList checkedTexts(const QListWidget *list);
    // The index of the selected option of an array, -1 when none is selected.
    template <std::size_t N> static int selectedIndex(const std::array<QRadioButton *, N> &options);

    // --- Controls ---------------------------------------------------------------------------------
    // Step 1: court system.
    QListWidget *lstJurisdictions{};
    std::array<QPushButton *, 10> lblHelp{};

    // Selectors the user never sees.
    QWidget *frameSelectors{};
    // optState: 0 Oregon, 1 Washington, 2 U.S. Courts, 3 Idaho. optCourtSelection: 0 Superior,
    // 1 District/Municipal, 2 Bankruptcy, 3 Federal District, 4 Idaho. optOrCDcourts: 0 Circuit,
    // 1 District.
    std::array<QRadioButton *, 4> optState{};
    std::array<QRadioButton *, 5> optCourtSelection{};
    std::array<QRadioButton *, 2> optOrCDcourts{};

    // Step 2: search kind.
    std::array<QRadioButton *, 5> optSearchType{};
    QCheckBox *chkUseIndex{};
    QCheckBox *chkBulkSearch{};

    // Step 3: entry.
    QGroupBox *Frame2{};
    std::array<QLabel *, 7> Label1{}; // step captions; Label1[3] is the caption of step 3
    QLabel *lblNameSearchLastName{};
    QLabel *lblNameSearchFirstName{};
    QLabel *lblNameSearchMI{};
    QLabel *lblNameSearchSuffix{};
    std::array<QLineEdit *, 4> txtSearchName{};
    QLabel *lblCaseNumEx{};
    QLabel *lblMruList{};
    QComboBox *cboxLastBizOrCase{};
    QComboBox *cboxCaseMRUs{};

    // Batch entry.
    QGroupBox *frameBulkSearch{};
    std::array<QLineEdit *, 10> Text1{};
    std::array<QComboBox *, 10> cbCty1{};
    std::array<QPushButton *, 5> cmdBatchSearch{};

    // Steps 4 to 6: counties or profile, case types, years.
    QGroupBox *Frame11{};
    std::array<QRadioButton *, 3> optSearchWhere{};
    QLabel *lblCountyOrProfile{};
    QListWidget *lboxCountyOrProfile{};
    QListWidget *lboxSearchProfiles{};
    std::array<QPushButton *, 1> cmdCheckAll{};
    std::array<QPushButton *, 1> cmdUnCheckAll{};
    QPushButton *cmdSelectJurisdiction{};
    QPushButton *cmdAddToProfiles{};
    QListWidget *lboxCaseTypes{};
    QCheckBox *optORjgmtsONLY{};
    QPushButton *cmdSelAll{};
    QPushButton *cmdClrAll{};
    std::array<QRadioButton *, 2> optSearchYears{};
    QComboBox *cboxSearchStartYear{};
    QComboBox *cboxSearchEndYear{};
    QLabel *Label6{};
    QLabel *Label7{};

    // Step 4 for number searches: one county.
    QGroupBox *Frame12{};
    QListWidget *lboxMultiJurisdiction{};

    // County options labelled from wactylst.txt (never in view).
    QGroupBox *Frame6{};
    std::array<QRadioButton *, 39> optCounties{};

    // District and municipal courts.
    QGroupBox *Frame8{};
    std::array<QRadioButton *, 2> optDiscisSearch{};
    QGroupBox *Frame9{};
    QLabel *Label2{};
    QComboBox *cboxCountyList{};
    QLabel *lblNameCode{};
    QComboBox *cboxNameCode{};
    QLabel *Label3{};
    QListWidget *lboxDiscisCourtNames{};
    QLabel *lblCourtNameStats{};
    QPushButton *cmdSelectAllCourts{};
    QPushButton *cmdClearCourtList{};
    QComboBox *cboxTemplates{};

    // Bankruptcy courts and their years.
    QGroupBox *frameBK1{};
    std::array<QCheckBox *, 4> chkBKcourt{};
    std::array<QPushButton *, 2> cmdSelBk{};
    QGroupBox *frameBK2{};
    std::array<QRadioButton *, 2> optSearchYears1{};
    QComboBox *cboxSearchStartYear1{};
    QComboBox *cboxSearchEndYear1{};
    QLabel *Label10{};
    QLabel *Label11{};

    // Buttons and the options dialog's signal.
    QPushButton *cmdEditAcctID{};
    QPushButton *cmdBeginSearch{};
    QPushButton *cmdClearForm{};
    QPushButton *cmdCancel{};
    QLineEdit *txtOptChangeEventHandler{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing the form's window unloads it: the next use loads it afresh.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void connectHandlers();
    void setCourtMenuChecks(QAction *checkedItem, std::initializer_list<QAction *> uncheckedItems);
    void checkOnlyCourtMenu(QAction *checkedItem);
    void setEntryArea(int Index);
    void showNameMruBox();
    void showCaseMruBox();
    void setCourtStats(int available, int selected);
    void refillYearTo(QComboBox *from, QComboBox *to);
    void applyYearOption(bool allYears, QComboBox *from, QComboBox *to, QLabel *fromLabel, QLabel *toLabel);

    SearchFormMenus m_menus;
    QButtonGroup *m_stateGroup{};
    QButtonGroup *m_courtGroup{};
    QButtonGroup *m_orCourtGroup{};
    QButtonGroup *m_countyGroup{};
    bool SkipCourtSelection{false};
};

template <std::size_t N> int frmSearchWA::selectedIndex(const std::array<QRadioButton *, N> &options)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (options[i] != nullptr && options[i]->isChecked())
            return static_cast<int>(i);
    }
    return -1;
}
