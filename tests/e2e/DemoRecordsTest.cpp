// The built-in records of the demonstration server, all in one script as the README's run
// command starts it: every window's request reaches the records written for it, whichever
// records were added later, and every case number the records list passes the program's own
// check of a number search in the county the row names.

#include "courts/NameReplyParser.h"
#include "courts/WaSearch.h"
#include "platform/Codepage.h"
#include "platform/Prompts.h"
#include "search/EntryValidation.h"
#include "support/TempProgramFolder.h"
#include "testserver/DemoRecords.h"
#include "testserver/ServerScript.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

struct DemoCase
{
    const char *what;
    QStringList fields; // joined with "¦", one after each field
    const char *expected;
};

QString line(const QStringList &fields)
{
    QString out;
    for (const QString &f : fields)
        out += f + QChar(Codepage::FieldSeparator);
    return out;
}

// The reply lines the script gives a request, its end line included.
QStringList replyLines(ServerScript &script, const QString &request)
{
    const Reply reply = script.match(request);
    return reply.handler ? reply.handler(request) : reply.lines;
}

// The demonstration server answers what it has no records for with an empty reply ("EOF~"), but
// not the program's answer to its keep-alive probe: that "EOF~" would end the next reply the
// program waits for, a search then showing no rows.
TEST(DemoRecords, TheAnswerToAKeepAliveProbeGetsNoReply)
{
    ServerScript script;
    script.add(DemoRecords::rules());
    Reply empty;
    empty.lines = QStringList{QStringLiteral("EOF~")};
    script.setDefaultReply(empty);
    EXPECT_TRUE(script.match(line({QStringLiteral("IMALIVE")})).silent);
    EXPECT_EQ(replyLines(script, line({QStringLiteral("NOSUCHREQUEST")})), QStringList{QStringLiteral("EOF~")});
}

TEST(DemoRecords, EveryDistrictRequestReachesItsOwnRecords)
{
    ServerScript script;
    script.add(DemoRecords::rules());
    const QString e;
    const DemoCase cases[] = {
        {"civil name search",
         {"WADISCIS", "SEARCH", "SMITH", "JOHN", e, "D01", "CV", "CNCI"},
         "~D01~Adams County District Court~CV~"},
        {"non-civil name search",
         {"WADISCIS", "SEARCH", "SMITH", "JOHN", e, "D01", "IN", "SNCI"},
         "~D01~Adams County District Court~CN~"},
        {"non-civil persons", {"WADISCIS", "SEARCH", "DUPES", "JOHN", e, "D01", "IN", "SNCI"}, "NCNMD~DUPES, JOHN A"},
        {"civil case summary",
         {"WADISCIS", e, e, e, "V0001000", "CV", "D01", "CV", "CIVI", e},
         "TITLE~ACME  &  SONS  VS  SMITH, JOHN"},
        {"non-civil case summary", {"WADISCIS", e, e, e, "C0001000", "CN", "D01", "IN", "NCNCC", e}, "CASE~C0001000"},
    };
    for (const DemoCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QString request = line(c.fields);
        const Reply reply = script.match(request);
        ASSERT_FALSE(reply.silent);
        const QString text = Codepage::toUnicode(reply.render(request));
        EXPECT_TRUE(text.contains(QLatin1String(c.expected))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("ERROR~"))) << text.toStdString();
    }
}

// The county a Superior Court row names in its location: "WA Superior Ct King County".
QString countyOf(const QString &location)
{
    const QString start = QStringLiteral("WA Superior Ct ");
    if (!location.startsWith(start) || !location.endsWith(QLatin1String(" County")))
        return {};
    return location.mid(start.size(), location.size() - start.size() - 7);
}

TEST(DemoRecords, EveryListedSuperiorCaseNumberPassesTheNumberSearchOfItsCounty)
{
    TempProgramFolder folder;
    folder.copyShipped(QStringLiteral("waCtyCds.ini"));
    Prompts::beginScript();
    ServerScript script;
    script.add(DemoRecords::rules());
    const QString e;

    // Every Superior Court case a search lists, with the county its row names.
    QList<std::pair<QString, QString>> listed;
    const auto collect = [&](const QString &request, ResultKind kind, const QString &searched) {
        for (const QString &reply : replyLines(script, request)) {
            const NameReplyParser::LineKind lineKind = kind == ResultKind::Index
                                                           ? NameReplyParser::classifyIndexLine(reply)
                                                           : NameReplyParser::classifyLiveLine(reply);
            if (lineKind != NameReplyParser::LineKind::Data)
                continue;
            const std::optional<QStringList> cells = NameReplyParser::parseRow(reply, kind);
            if (!cells)
                continue; // the scripted malformed rows list no case
            const QString county = countyOf(cells->at(kind == ResultKind::Index ? 5 : 4));
            EXPECT_EQ(county, searched) << reply.toStdString();
            listed.append({cells->at(1), county});
        }
    };
    for (const QString &county : WaCountyNames()) {
        for (const char *name : {"SMITH", "PEÑA", "EOFNAMES", "TOOMANY", "MALFORMED", "BULK24"})
            collect(line({"WASUP", "SEARCH", QString::fromUtf8(name), "JOHN", e, e, county + QLatin1Char(','),
                          "Criminal,Civil,", e, e}),
                    ResultKind::Live, county);
        collect(QStringLiteral("INDEX~SEARCH~DOE~JANE~~~%1,~Civil,~1970~2026~LL=1~UL=24~").arg(county),
                ResultKind::Index, county);
    }
    // A non-civil district search lists a case of the King County Superior Court ("S17").
    for (const QString &reply :
         replyLines(script, line({"WADISCIS", "SEARCH", "SMITH", "JOHN", e, "M17", "IN", "SNCI"}))) {
        const QStringList f = reply.split(QLatin1Char('~'));
        if (f.size() > 2 && !GetWaCountyFromCode(f.at(2)).isEmpty())
            listed.append({f.at(1), GetWaCountyFromCode(f.at(2))});
    }
    ASSERT_GT(listed.size(), 39 * 30);

    for (const auto &[number, county] : listed) {
        SCOPED_TRACE(number.toStdString() + " in " + county.toStdString());
        // A number search for the case in its county, as the search form checks it.
        SearchEntry entry;
        entry.CurrentSearchType = QStringLiteral("Case Number");
        entry.optSearchType = 2;
        entry.txtSearchName[0] = number;
        entry.selectedSingleCounty = {county};
        QList<ValidationNotice> notices;
        EXPECT_TRUE(ValidateAllFormFields(entry, [&notices](const ValidationNotice &n) { notices << n; }));
        EXPECT_TRUE(notices.isEmpty()) << (notices.isEmpty() ? std::string()
                                                             : notices.constFirst().description.toStdString());
        // A number the form cannot lay out would have been offered with a question instead.
        QString written = number;
        EXPECT_TRUE(FormatScomisCaseNumber(written));
    }
    EXPECT_TRUE(Prompts::unexpected().isEmpty());
    Prompts::endScript();
}

} // namespace
