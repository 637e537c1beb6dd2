#include "casedetails/dlgPrintMgr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

dlgPrintMgr::dlgPrintMgr(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vellamor - Print Mgr."));
    auto *v = new QVBoxLayout(this);
    lblCaseDetailsHdr = new QLabel(QStringLiteral("Print Manager"), this);
    Label1 =
        new QLabel(QStringLiteral("Only Case Details that have been retrieved are available for printing. "), this);
    lblCaseDetailsHdr->setTextFormat(Qt::PlainText);
    Label1->setTextFormat(Qt::PlainText);
    v->addWidget(lblCaseDetailsHdr);
    v->addWidget(Label1);
    auto *grid = new QGridLayout;
    const char *const captions[] = {"Summary",  "Names",    "Docket",     "Judgments", "Charges",
                                    "Sentence", "Schedule", "Accounting", "Documents", "Finance"};
    for (int i = 0; i < 10; ++i) {
        chkTab[static_cast<size_t>(i)] = new QCheckBox(QString::fromLatin1(captions[i]), this);
        grid->addWidget(chkTab[static_cast<size_t>(i)], i % 5, i / 5);
    }
    chkTab[0]->setChecked(true);
    v->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    auto *selectAll = new QPushButton(QStringLiteral("Select All"), this);
    auto *clearAll = new QPushButton(QStringLiteral("Clear All"), this);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton *b : {selectAll, clearAll, ok, cancel})
        buttons->addWidget(b);
    v->addLayout(buttons);
    connect(selectAll, &QPushButton::clicked, this, [this] { checkEnabled(); });
    connect(clearAll, &QPushButton::clicked, this, [this] {
        for (QCheckBox *box : chkTab) {
            if (box->isEnabled())
                box->setChecked(false);
        }
    });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void dlgPrintMgr::checkEnabled()
{
    for (QCheckBox *box : chkTab) {
        if (box->isEnabled())
            box->setChecked(true);
    }
}

void dlgPrintMgr::cmdOK_Click()
{
    bool any = false;
    for (QCheckBox *box : chkTab)
        any = any || box->isChecked();
    Tag = any ? QStringLiteral("true") : QStringLiteral("false");
    accept();
}

void dlgPrintMgr::showEvent(QShowEvent *event)
{
    checkEnabled();
    QDialog::showEvent(event);
}
