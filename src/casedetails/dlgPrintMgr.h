#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The print manager: the user chooses which retrieved tabs of a case window go into its report.
// One check box per tab; only the boxes the caller enables can be chosen. OK leaves "true" in
// Tag when at least one enabled box is checked, else "false"; Cancel leaves Tag empty.
class dlgPrintMgr final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(dlgPrintMgr)

public:
    // Boxes by index: Summary, Names, Docket, Judgments, Charges, Sentence, Accounting, Schedule,
    // Documents, Finance.
    static constexpr int BoxCount = 10;

    explicit dlgPrintMgr(QWidget *parent = nullptr);
    ~dlgPrintMgr() override;

    // Titles the dialog for saving the report to a file.
    void setSaveMode();
    // Enables a box; a disabled box is cleared, so that what is checked is what is reported,
    // unless it is one kept checked while disabled.
    void setBoxEnabled(int box, bool enabled);
    // A box whose tab is reported whether it can be chosen or not: disabling it keeps its check.
    void keepCheckedWhenDisabled(int box);
    // The checked boxes that count (enabled, or kept checked while disabled), in index order.
    QList<int> checkedBoxes() const;

    void Form_Load();
    void cmdSelectAll_Click();
    void cmdClearAll_Click();
    void OKButton_Click();
    void CancelButton_Click();

    QLabel *lblCaseDetailsHdr{nullptr};
    QGroupBox *Frame1{nullptr};
    std::array<QCheckBox *, BoxCount> chkTab{};
    QLabel *Label2{nullptr};
    QLabel *Label1{nullptr};
    QPushButton *cmdSelectAll{nullptr};
    QPushButton *cmdClearAll{nullptr};
    QPushButton *OKButton{nullptr};
    QPushButton *CancelButton{nullptr};
    QString Tag;

private:
    std::array<bool, BoxCount> m_keptWhenDisabled{};
};

// Asking which tabs a case report holds.
namespace PrintManager {

// The boxes in the order the report prints their sections (Finance before Schedule).
const QList<int> &sectionOrder();
// The section title of a box: "Summary", "Names", ... "Documents".
QString sectionName(int box);

// The boxes to report, in section order: with autoPrint every offered box without asking;
// otherwise the ones the user checks in the print manager (titled for saving in saveMode).
// Empty when the user cancels or checks no box. offered: the boxes that may be chosen (the
// Summary and the retrieved tabs). titles: boxes whose caption differs for the window asking
// (a district case's fourth tab is Violations rather than Judgments). keptBoxes: boxes reported
// while checked even when they are not offered (shown checked and disabled; always reported with
// autoPrint). okWithNothing, when given, tells whether the user pressed OK with no box checked.
QList<int> choose(const std::array<bool, dlgPrintMgr::BoxCount> &offered, bool autoPrint, bool saveMode,
                  QWidget *parent = nullptr, const QHash<int, QString> &titles = {}, const QList<int> &keptBoxes = {},
                  bool *okWithNothing = nullptr);

} // namespace PrintManager
