// Every text of the search form that goes into a request line (names, business names, case,
// tax ID and social security numbers, the years of a range, the batch numbers) is refused with
// the notice "The Entry Contains a Character That Cannot be Searched!" when it holds a control
// character or a character Windows-1252 cannot carry: nothing is queued, so nothing is sent.

#include "search/StartSearchFixture.h"

#include "core/LoggableText.h"
#include "search/BatchSearch.h"
#include "search/frmInfo.h"

using namespace SearchFormTesting;

namespace {

// A text with c inside it, where no trimming takes it away.
QString with(const char *before, QChar c, const char *after)
{
    return QString::fromLatin1(before) + c + QString::fromLatin1(after);
}

struct FieldCase
{
    const char *name;
    int row;                           // court system
    void (*setup)(frmSearchWA &);      // a search that opens its windows as it stands
    void (*put)(frmSearchWA &, QChar); // writes a text holding the character into the field
    bool batch{false};                 // started by the batch's retrieve button
};

std::ostream &operator<<(std::ostream &os, const FieldCase &c)
{
    return os << c.name;
}

void person(frmSearchWA &f)
{
    f.txtSearchName[0]->setText(QStringLiteral("SMITH"));
    f.txtSearchName[1]->setText(QStringLiteral("JOHN"));
    f.txtSearchName[2]->setText(QStringLiteral("Q"));
}

void washingtonPerson(frmSearchWA &f)
{
    person(f);
    checkOnly(f.lboxCountyOrProfile, {QStringLiteral("King")});
    checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil")});
}

void washingtonRange(frmSearchWA &f)
{
    washingtonPerson(f);
    Controls::setOption(f.optSearchYears[1]);
    f.cboxSearchStartYear->setCurrentText(QStringLiteral("1995"));
    f.cboxSearchEndYear->setCurrentText(QStringLiteral("2005"));
}

void bankruptcy(frmSearchWA &f, int kind, const QString &entry)
{
    Controls::setOption(f.optSearchType[static_cast<std::size_t>(kind)]);
    if (kind == 0)
        person(f);
    else
        f.txtSearchName[0]->setText(entry);
    f.chkBKcourt[0]->setChecked(true);
}

void batchNumber(frmSearchWA &f, const QString &number, const QString &county)
{
    Controls::setOption(f.optSearchType[2]);
    Controls::setCheck(f.chkBulkSearch, 1);
    f.Text1[2]->setText(number);
    f.cbCty1[2]->setCurrentIndex(f.cbCty1[2]->findText(county));
}

const FieldCase Fields[] = {
    {"WashingtonLastName", 0, washingtonPerson,
     [](frmSearchWA &f, QChar c) { f.txtSearchName[0]->setText(with("SM", c, "ITH")); }},
    {"WashingtonFirstName", 0, washingtonPerson,
     [](frmSearchWA &f, QChar c) { f.txtSearchName[1]->setText(with("JO", c, "HN")); }},
    {"WashingtonMiddleInitial", 0, washingtonPerson,
     [](frmSearchWA &f, QChar c) { f.txtSearchName[2]->setText(with("Q", c, "Q")); }},
    {"WashingtonBusinessName", 0,
     [](frmSearchWA &f) {
         Controls::setOption(f.optSearchType[1]);
         f.txtSearchName[0]->setText(QStringLiteral("ACME LUMBER"));
         checkOnly(f.lboxCountyOrProfile, {QStringLiteral("King")});
         checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil")});
     },
     [](frmSearchWA &f, QChar c) { f.txtSearchName[0]->setText(with("ACME", c, "LUMBER")); }},
    {"WashingtonCaseNumber", 0,
     [](frmSearchWA &f) {
         Controls::setOption(f.optSearchType[2]);
         f.txtSearchName[0]->setText(QStringLiteral("09-2-02029-4"));
         checkOnly(f.lboxMultiJurisdiction, {QStringLiteral("King")});
     },
     [](frmSearchWA &f, QChar c) { f.txtSearchName[0]->setText(with("09-2-0", c, "2029-4")); }},
    {"WashingtonFromYear", 0, washingtonRange,
     [](frmSearchWA &f, QChar c) { f.cboxSearchStartYear->setCurrentText(with("19", c, "95")); }},
    {"WashingtonToYear", 0, washingtonRange,
     [](frmSearchWA &f, QChar c) { f.cboxSearchEndYear->setCurrentText(with("20", c, "05")); }},
    {"OregonLastName", 2,
     [](frmSearchWA &f) {
         person(f);
         checkOnly(f.lboxCountyOrProfile, {QStringLiteral("Lane")});
         checkOnly(f.lboxCaseTypes, {QStringLiteral("Civil")});
     },
     [](frmSearchWA &f, QChar c) { f.txtSearchName[0]->setText(with("SM", c, "ITH")); }},
    {"IdahoCaseNumber", 3,
     [](frmSearchWA &f) {
         Controls::setOption(f.optSearchType[2]);
         f.txtSearchName[0]->setText(QStringLiteral("CR-1998-0002546"));
         checkOnly(f.lboxMultiJurisdiction, {QStringLiteral("Canyon")});
     },
     [](frmSearchWA &f, QChar c) { f.txtSearchName[0]->setText(with("CR-1998", c, "-0002546")); }},
    {"DistrictLastName", 1,
     [](frmSearchWA &f) {
         person(f);
         Controls::setOption(f.optDiscisSearch[0]);
         f.cboxCountyList->setCurrentText(QStringLiteral("King"));
         checkOnly(f.lboxDiscisCourtNames, {QStringLiteral("King County District Court (D17)")});
     },
     [](frmSearchWA &f, QChar c) { f.txtSearchName[0]->setText(with("SM", c, "ITH")); }},
    {"DistrictCaseNumber", 1,
     [](frmSearchWA &f) {
         Controls::setOption(f.optSearchType[2]);
         Controls::setOption(f.optDiscisSearch[1]);
         f.cboxCountyList->setCurrentText(QStringLiteral("King"));
         checkOnly(f.lboxDiscisCourtNames, {QStringLiteral("Seattle Municipal Court (Municipal) (M17)")});
         f.txtSearchName[0]->setText(QStringLiteral("C00012345"));
     },
     [](frmSearchWA &f, QChar c) { f.txtSearchName[0]->setText(with("C0001", c, "2345")); }},
    {"BankruptcyLastName", 4, [](frmSearchWA &f) { bankruptcy(f, 0, {}); },
     [](frmSearchWA &f, QChar c) { f.txtSearchName[0]->setText(with("SM", c, "ITH")); }},
    {"BankruptcyBusinessName", 4, [](frmSearchWA &f) { bankruptcy(f, 1, QStringLiteral("ACME LUMBER")); },
     [](frmSearchWA &f, QChar c) { f.txtSearchName[0]->setText(with("ACME", c, "LUMBER")); }},
    {"BankruptcyCaseNumber", 4, [](frmSearchWA &f) { bankruptcy(f, 2, QStringLiteral("0512345")); },
     [](frmSearchWA &f, QChar c) { f.txtSearchName[0]->setText(with("05", c, "12345")); }},
    {"BankruptcyTaxId", 4, [](frmSearchWA &f) { bankruptcy(f, 3, QStringLiteral("91-1234567")); },
     [](frmSearchWA &f, QChar c) { f.txtSearchName[0]->setText(with("91-12", c, "34567")); }},
    {"BankruptcySsn", 4, [](frmSearchWA &f) { bankruptcy(f, 4, QStringLiteral("123-45-6789")); },
     [](frmSearchWA &f, QChar c) { f.txtSearchName[0]->setText(with("123-45", c, "-6789")); }},
    {"BankruptcyFromYear", 4,
     [](frmSearchWA &f) {
         bankruptcy(f, 0, {});
         Controls::setOption(f.optSearchYears1[1]);
     },
     [](frmSearchWA &f, QChar c) { f.cboxSearchStartYear1->setCurrentText(with("19", c, "95")); }},
    {"BatchWashingtonNumber", 0,
     [](frmSearchWA &f) { batchNumber(f, QStringLiteral("092020294"), QStringLiteral("King")); },
     [](frmSearchWA &f, QChar c) { f.Text1[2]->setText(with("0920", c, "20294")); }, true},
    {"BatchIdahoNumber", 3, [](frmSearchWA &f) { batchNumber(f, QStringLiteral("CV-2001-12"), QStringLiteral("Ada")); },
     [](frmSearchWA &f, QChar c) { f.Text1[2]->setText(with("CV-2001", c, "-12")); }, true},
};

// TAB, SOH, ESC, DEL and three of the C1 codes; then characters pasted from other programs that
// Windows-1252 cannot carry and that would go out as "?": a zero-width space, a line separator
// and the letter "Ł".
const QChar UnsendableCharacters[] = {QChar(0x09), QChar(0x01), QChar(0x1B),   QChar(0x7F),   QChar(0x80),
                                      QChar(0x85), QChar(0x9F), QChar(0x200B), QChar(0x2028), QChar(0x0141)};

class UnsendableEntryTest : public StartSearchTest, public ::testing::WithParamInterface<FieldCase>
{
protected:
    // Presses the button that starts the search: Start Search, or the batch's "Retrieve
    // (selective print)".
    void press(const FieldCase &c)
    {
        if (c.batch)
            form().cmdBatchSearch_Click(4);
        else
            start();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->inherits("frmCaseDetails") || w->inherits("frmNameSearchResults") || w->inherits("DistrictWindow"))
                keep(w);
        }
    }

    static int openWindows()
    {
        return liveWindows<frmCaseDetails>() + liveWindows<frmNameSearchResults>() + liveWindows<DistrictWindow>();
    }

    // The notices shown, as "description|rule|suggestion"; each is closed once read.
    static QStringList takeNotices()
    {
        QStringList texts;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *info = qobject_cast<frmInfo *>(w);
            if (info == nullptr)
                continue;
            if (info->isVisible())
                texts << info->Label1[0]->text() + QLatin1Char('|') + info->Label1[1]->text() + QLatin1Char('|') +
                             info->Label1[2]->text();
            delete info;
        }
        return texts;
    }
};

TEST_P(UnsendableEntryTest, UnsendableCharacterIsRefusedWithTheNoticeAndNothingIsQueued)
{
    const FieldCase &c = GetParam();
    frmSearchWA &f = ready(c.row);
    c.setup(f);
    // As it stands the search opens its windows.
    press(c);
    ASSERT_GE(QueueForm().FIFO.count(), 1) << askedText();
    ASSERT_TRUE(takeNotices().isEmpty());
    const int keys = QueueForm().FIFO.count();
    const int windows = openWindows();
    const qsizetype asked = Prompts::asked().size();

    const ValidationNotice unsafe = UnsafeEntryNotice();
    const QString expected = unsafe.description + QLatin1Char('|') + unsafe.rule + QLatin1Char('|') + unsafe.suggestion;
    for (const QChar bad : UnsendableCharacters) {
        SCOPED_TRACE(QStringLiteral("U+%1").arg(bad.unicode(), 4, 16, QLatin1Char('0')).toStdString());
        c.put(f, bad);
        press(c);
        EXPECT_EQ(takeNotices(), QStringList{expected});
        EXPECT_EQ(Prompts::asked().size(), asked) << askedText();
        EXPECT_EQ(QueueForm().FIFO.count(), keys);
        EXPECT_EQ(openWindows(), windows);
    }
    // No log line holds a character the user typed that cannot stand on it.
    for (const QString &line : m_folder.logLines())
        EXPECT_FALSE(HasControlCharacter(line)) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fields, UnsendableEntryTest, ::testing::ValuesIn(Fields),
                         [](const ::testing::TestParamInfo<FieldCase> &info) { return std::string(info.param.name); });

} // namespace
