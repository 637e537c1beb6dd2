// The built-in records of the demonstration server, all in one script as the README's run
// command starts it: every window's request reaches the records written for it, whichever
// records were added later.

#include "testserver/DemoRecords.h"
#include "platform/Codepage.h"
#include "testserver/ServerScript.h"

#include <gtest/gtest.h>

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

TEST(DemoRecords, EveryDistrictRequestReachesItsOwnRecords)
{
    ServerScript script;
    script.add(DemoRecords::rules());
    const QString e;
    const DemoCase cases[] = {
        {"civil name search",
         {"WADISCIS", "SEARCH", "SMITH", "JOHN", e, "D01", "CV", "CNCI"},
         "SMITH, JOHN~V0001000~D01~"},
        {"non-civil name search",
         {"WADISCIS", "SEARCH", "SMITH", "JOHN", e, "D01", "IN", "SNCI"},
         "SMITH, JOHN~C0001000~D01~"},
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

} // namespace
