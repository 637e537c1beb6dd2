/*
 * Builds the search help window from a fixed table of six panels of headings, paragraphs and label
 * pairs, and shows only the panels a help topic selects. SearchHelpTopicView maps a topic number
 * and the current search type to the panels to show and an optional caption override. The
 * constructor builds every panel hidden, then shows the panels from the view and records them for
 * panelsInView. showTopic keeps at most one visible window and creates a new one when none is
 * shown. Each window centres itself on its first show.
 */
#include "search/frmSearchHelp.h"

#include "platform/DialogFrame.h"
#include "platform/Twips.h"
#include "windowing/WindowPlacement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A Heading is a bold label across both columns, a Text is a wrapped label across both, and a Pair
// is two labels side by side.
enum class Kind { Heading, Text, Pair };

struct Item
{
    Kind kind;
    QString first;
    // Empty except in Pair items.
    QString second{};
};

struct Panel
{
    QString caption;
    QList<Item> items;
};

// Built once, on the first call. Panel positions 0 to 5, in table order, are the indices
// SearchHelpTopicView returns.
const QList<Panel> &panels()
{
    static const QList<Panel> all{
        {QStringLiteral("Step 2:  Select Search Type"),
         {{Kind::Heading, QStringLiteral("Searching by Name:")},
          {Kind::Text, QStringLiteral("Click either Person Name or Business Name.")},
          {Kind::Text, QStringLiteral("Vellamor will accept first, middle and last name in the appropriate box.")},
          {Kind::Heading, QStringLiteral("Searching by Number:")},
          {Kind::Text, QStringLiteral("If you have a case or judgment number and know the jurisdiction in which to "
                                      "search, use the Number search.")},
          {Kind::Text, QStringLiteral("If you have a case or judgment number and don't know the jurisdiction, you may "
                                      "search each jurisdiction separately, or search a broader area by a litigant "
                                      "name in the case.")}}},
        {QStringLiteral("Step Three:  Enter Name "),
         {{Kind::Heading, QStringLiteral("Individual Names:")},
          {Kind::Text, QStringLiteral("Enter the name to be searched in the boxes provided.")},
          {Kind::Text, QStringLiteral("Vellamor will accept first, middle, last and suffix in the appropriate box.  "
                                      "Only an entry in the Last Name field is required.  The more of a name entered, "
                                      "the more limited and specific search results will be.")},
          {Kind::Pair, QStringLiteral("Miller, Kat"), QStringLiteral("will return Kathy, Katherine, Kate, Kat")},
          {Kind::Pair, QStringLiteral("Olsen, Rob"), QStringLiteral("will return Robert, Roberta, Robby")},
          {Kind::Pair, QStringLiteral("Barnes, Henry T Jr"), QStringLiteral("will return ONLY Henry T Barnes Jr")},
          {Kind::Heading, QStringLiteral("Business Names:")},
          {Kind::Text, QStringLiteral("Do not include corporate indicators such as Corp, Corporation, Limited, LLP, "
                                      "Inc, Incorporated unless your goal is to specifically limit the search.  As "
                                      "with individual names, the less entered, the more returned.")}}},
        {QStringLiteral("Step Two: Enter Case Number "),
         {{Kind::Heading, QStringLiteral("Case Numbers ")},
          {Kind::Text, QStringLiteral("Enter the case number with or without dashes.  Washington Superior court case "
                                      "number format is the same for each county, each case type:")},
          {Kind::Text, QStringLiteral("YR-T-12345-C           02-1-12345-1")},
          {Kind::Pair, QStringLiteral("YR  = "), QStringLiteral("The two digit year the case was filed.")},
          {Kind::Pair, QStringLiteral(" T  = "),
           QStringLiteral("One digit code to indicate the case type. WA Superior court has 9 case types, 6 of which "
                          "are available to the public. ")},
          {Kind::Pair, QStringLiteral("1:"), QStringLiteral("Criminal")},
          {Kind::Pair, QStringLiteral("2:"), QStringLiteral("Civil")},
          {Kind::Pair, QStringLiteral("3:"), QStringLiteral("Domestic")},
          {Kind::Pair, QStringLiteral("4:"), QStringLiteral("Probate")},
          {Kind::Pair, QStringLiteral("5:"), QStringLiteral("Adoption (N/A)")},
          {Kind::Pair, QStringLiteral("6:"), QStringLiteral("Mental Illness (N/A)")},
          {Kind::Pair, QStringLiteral("7:"), QStringLiteral("Juvenile Dependency (N/A)")},
          {Kind::Pair, QStringLiteral("8:"), QStringLiteral("Juvenile Offender")},
          {Kind::Pair, QStringLiteral("9:"), QStringLiteral("Judgment")},
          {Kind::Text, QStringLiteral("Adoption, Mental Illness, and Juvenile Dependency cases are restricted.  No "
                                      "access is available to the public.")},
          {Kind::Pair, QStringLiteral(" 12345  = "),
           QStringLiteral("The 5 digit sequence number assigned to the case when it is filed.  Number 00001 is the "
                          "first case filed each year.")},
          {Kind::Pair, QStringLiteral(" C  = "),
           QStringLiteral("The one digit \"check\" number assigned by the court that makes the entire case number "
                          "unique within the court system.  ")}}},
        {QStringLiteral("Step 4:  Select jurisdiction(s) "),
         {{Kind::Heading, QStringLiteral("Name Search ")},
          {Kind::Pair, QStringLiteral("By County:"),
           QStringLiteral("You may choose to search in one or multiple counties by clicking the box next to the "
                          "county name.")},
          {Kind::Pair, QStringLiteral("Statewide:"),
           QStringLiteral("Click this button if you wish to perform a statewide search.  Click the Use Index box if "
                          "you wish to perform a fast \"index\" search with information that is updated less "
                          "frequently than daily.")},
          {Kind::Pair, QStringLiteral("Select All:"),
           QStringLiteral("Click the Select All button to choose each of the 39 counties.  ")},
          {Kind::Pair, QStringLiteral("Clear All:"),
           QStringLiteral("Click the Clear All button to deselect what is already checked.")},
          {Kind::Heading, QStringLiteral("Case Number Search")},
          {Kind::Text, QStringLiteral("When searching with a case number, only one jurisdiction may be selected.  "
                                      "Click the button next to the jurisdiction name to select it.  Click another "
                                      "button to deselect the first, and select the second.  A jurisdiction must be "
                                      "chosen in order to perform the search.")},
          {Kind::Text, QStringLiteral("When searching in Washington State Superior Court you will be immediately "
                                      "notified with a pop up message if you’ve chosen the wrong jurisdiction.")}}},
        {QStringLiteral("Step Five:  Select Case Types(s) "),
         {{Kind::Heading, QStringLiteral("Name Search")},
          {Kind::Text, QStringLiteral("Choose case types when performing a name search.  Click the box next to the "
                                      "case type to select it.  Click it again to deselect.")}}},
        {QStringLiteral("Selecting Search Years "),
         {{Kind::Pair, QStringLiteral("All Available:"),
           QStringLiteral("This will allow a search of all available years in a particular jurisdiction.")},
          {Kind::Pair, QStringLiteral("Range:"),
           QStringLiteral("If a specific range of dates is needed, click the range button.  In the From box, click "
                          "the down arrow and choose the year in which to begin the search.  In the To box, click "
                          "the down arrow and choose the year through which you wish to search.")}}},
    };
    return all;
}

// Plain text keeps the help's quotes and symbols from being taken as markup, and word wrap lets
// long texts fit the fixed panel width.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The step help window while it is open. A closed window, hidden until its deletion comes, is
// not shown again.
QPointer<frmSearchHelp> &openWindow()
{
    static QPointer<frmSearchHelp> window;
    return window;
}

} // namespace

SearchHelpView SearchHelpTopicView(int topic, const QString &currentSearchType)
{
    // Any type other than exactly "Case Number" counts as a name search.
    const bool caseNumber = currentSearchType == QStringLiteral("Case Number");
    switch (topic) {
    // Each case gives the panels to show, the panel whose caption is replaced (-1 for none), and
    // that caption.
    case 0:
        return {{0}, -1, {}};
    case 1:
        // Topic 1 shows panel 2 (case number entry) for a case-number search, else panel 1 (name
        // entry).
        return {{caseNumber ? 2 : 1}, -1, {}};
    case 2:
        // Topic 2 shows panel 2 for a case-number search, else panel 3, the jurisdiction panel.
        return {{caseNumber ? 2 : 3}, -1, {}};
    case 3:
        return {{4}, -1, {}};
    case 4:
    // Topics 4 and 7 share the search years panel.
    case 7:
        return {{5}, -1, {}};
    case 5:
        // Topic 5 depends on the type. A case-number search shows the jurisdiction panel retitled
        // as step 4. A name search shows the case type and search years panels and retitles the
        // case type panel as step 5.
        if (caseNumber)
            return {{3}, 3, QStringLiteral("STEP 4: Select Jurisidiction(s)")};
        return {{4, 5}, 4, QStringLiteral("STEP 5: Select Case Type(s)")};
    default:
        // Any other topic, such as 6 or a negative one, gives an empty view, so no panel is shown.
        return {};
    }
}

frmSearchHelp::frmSearchHelp(int helpTopicIndex, const QString &currentSearchType, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearchHelp"));
    setWindowTitle(QStringLiteral("Vellamor - Search Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto *outer = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setAccessibleName(QStringLiteral("Search Help"));
    scroll->setWidgetResizable(true);
    // The panels sit in a widget inside a scroll area, so tall content scrolls instead of growing
    // the window.
    auto *content = new QWidget(scroll);
    auto *column = new QVBoxLayout(content);
    // All six panels are built for every window whatever the topic; panels().at(p) needs the table
    // to hold at least six.
    for (int p = 0; p < 6; ++p) {
        const Panel &panel = panels().at(p);
        f1[p] = new QGroupBox(panel.caption, content);
        f1[p]->setObjectName(QStringLiteral("f1_%1").arg(p));
        auto *grid = new QGridLayout(f1[p]);
        int row = 0;
        for (const Item &item : panel.items) {
            QLabel *first = plainLabel(item.first, f1[p]);
            if (item.kind == Kind::Heading) {
                QFont bold = first->font();
                bold.setBold(true);
                first->setFont(bold);
                // Headings go to lblTopic; all other labels, meaning texts and both halves of
                // pairs, go to Label1, in table order.
                lblTopic << first;
            } else {
                Label1 << first;
            }
            if (item.kind == Kind::Pair) {
                QLabel *second = plainLabel(item.second, f1[p]);
                Label1 << second;
                // The first half of a pair is top-aligned, so it stays level with the first line
                // of a wrapped second half.
                grid->addWidget(first, row, 0, Qt::AlignTop);
                grid->addWidget(second, row, 1);
            } else {
                // Headings and texts span both columns.
                grid->addWidget(first, row, 0, 1, 2);
            }
            ++row;
        }
        // Column 1 takes the spare width, so pair texts widen while the first column stays as
        // narrow as its labels.
        grid->setColumnStretch(1, 1);
        // Every panel is 7416 twips wide and the window 600 twips wider: at 96 dpi that is 494 and
        // 534 pixels.
        f1[p]->setFixedWidth(TwipsToPixels(7416));
        // Hidden until the view below selects it.
        f1[p]->hide();
        column->addWidget(f1[p]);
    }
    // The stretch after the panels keeps the shown ones at the top of the scroll area.
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    Command1 = new QPushButton(QStringLiteral("&Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    outer->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);

    // Topic 5 of a name search shows two panels: they stand one below the other, so both
    // can be read.
    const SearchHelpView view = SearchHelpTopicView(helpTopicIndex, currentSearchType);
    // A negative captionPanel means the panel keeps its caption from the table.
    if (view.captionPanel >= 0)
        f1[view.captionPanel]->setTitle(view.caption);
    // An empty view, from an unknown topic, leaves only the Close button showing.
    for (int p : view.panels)
        f1[p]->show();
    // Kept for panelsInView in the order the view gives, for example {4, 5} for topic 5 of a name
    // search.
    m_inView = view.panels;
    // 6348 + 900 twips is 7248, about 483 pixels at 96 dpi.
    resize(TwipsToPixels(7416 + 600), TwipsToPixels(6348 + 900));
    DialogFrame::apply(this);
}

frmSearchHelp *frmSearchHelp::showTopic(int helpTopicIndex, const QString &currentSearchType, QWidget *parent)
{
    QPointer<frmSearchHelp> &window = openWindow();
    // A visible window is raised unchanged, even for a different topic; only a closed window is
    // replaced by one for the new topic.
    if (window.isNull() || !window->isVisible())
        window = new frmSearchHelp(helpTopicIndex, currentSearchType, parent);
    window->show();
    window->raise();
    return window;
}

QList<int> frmSearchHelp::panelsInView() const
{
    // A copy of the panel indices shown at construction.
    return m_inView;
}

void frmSearchHelp::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred once; any later show keeps the window where it is.
    if (m_placed)
        return;
    m_placed = true;
    CenterOnPrimaryScreen(this);
}
