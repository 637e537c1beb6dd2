/*
 * Checks the sort keys and row ordering used by the results lists. numberKey pads a number to a
 * fixed-width integer part and fraction part, so that text order matches numeric order.
 * caseNumberKey and dateKey turn case numbers and dates into keys of the same kind, and text that
 * is neither gets an empty key. keysOf builds one key per cell, and order returns a stable
 * permutation of row indices by key text. ResultSortState picks the direction and key kind from
 * each header click.
 */
#include "results/ResultSort.h"
#include "results/ResultSortState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

TEST(ResultSortTest, InvertDigits)
{
    // Each digit d becomes 9 - d and a minus sign becomes a space, while other characters pass
    // through unchanged.
    EXPECT_EQ(ResultSort::InvertDigits(QStringLiteral("0123456789-a.")), QStringLiteral("9876543210 a."));
}

TEST(ResultSortTest, NumberKeys)
{
    const QString zeros29(29, QLatin1Char('0'));
    const QString frac(30, QLatin1Char('0'));
    // The integer part is padded to 30 digits and the fraction to 30, so "12.5" gives 28 zeros,
    // then "12.5", then 29 zeros.
    EXPECT_EQ(ResultSort::numberKey(QStringLiteral("5")), zeros29 + "5." + frac);
    EXPECT_EQ(ResultSort::numberKey(QStringLiteral("12.5")), QString(28, '0') + "12.5" + QString(29, '0'));
    // A negative number gets "&", which sorts below every digit, in front of its inverted
    // magnitude key, so the key of -5 sorts below the key of -4.
    EXPECT_EQ(ResultSort::numberKey(QStringLiteral("-5")), "&" + ResultSort::InvertDigits(zeros29 + "5." + frac));
    EXPECT_EQ(ResultSort::numberKey(QStringLiteral("CV123")), QString());
    EXPECT_EQ(ResultSort::numberKey(QString()), QString());
    // Negative keys sort before positive ones, the empty key before both.
    EXPECT_LT(QString(), ResultSort::numberKey(QStringLiteral("-5")));
    EXPECT_LT(ResultSort::numberKey(QStringLiteral("-5")), ResultSort::numberKey(QStringLiteral("-4")));
    EXPECT_LT(ResultSort::numberKey(QStringLiteral("-4")), ResultSort::numberKey(QStringLiteral("3")));
    // Padding to a fixed width makes 9 sort below 10, whereas as plain text "9" sorts above "10".
    EXPECT_LT(ResultSort::numberKey(QStringLiteral("9")), ResultSort::numberKey(QStringLiteral("10")));
}

TEST(ResultSortTest, CaseNumberKeysIgnoreMarks)
{
    const QString plain = ResultSort::caseNumberKey(QStringLiteral("09-2-01234-1"));
    // Dashes are dropped and a "1" is put in front, so "09-2-01234-1" is keyed as the number
    // 1092012341.
    EXPECT_EQ(plain, ResultSort::numberKey(QStringLiteral("1092012341")));
    EXPECT_EQ(ResultSort::caseNumberKey(QStringLiteral(">>09-2-01234-1")), plain);
    EXPECT_EQ(ResultSort::caseNumberKey(QStringLiteral("*09-2-01234-1")), plain);
    EXPECT_EQ(ResultSort::caseNumberKey(QStringLiteral(">>*09-2-01234-1")), plain);
    // Letters mean the case number is not a number, so its key is empty.
    EXPECT_EQ(ResultSort::caseNumberKey(QStringLiteral("CV-09-123")), QString());
    // A leading "1" is kept as it is; a leading "0" gets a "1" in front.
    EXPECT_EQ(ResultSort::caseNumberKey(QStringLiteral("123")), ResultSort::numberKey(QStringLiteral("123")));
    // "012" is keyed as 1012, so it sorts above 999.
    EXPECT_LT(ResultSort::caseNumberKey(QStringLiteral("999")), ResultSort::caseNumberKey(QStringLiteral("012")));
}

TEST(ResultSortTest, DateKeys)
{
    EXPECT_EQ(ResultSort::dateKey(QStringLiteral("1/2/2009")), QStringLiteral("20090102000000"));
    // Keys take the form yyyyMMddHHmmss, so 1:05:09 PM becomes 130509 and a missing time becomes
    // 000000.
    EXPECT_EQ(ResultSort::dateKey(QStringLiteral("12/31/1999 1:05:09 PM")), QStringLiteral("19991231130509"));
    EXPECT_EQ(ResultSort::dateKey(QStringLiteral("2009-01-15")), QStringLiteral("20090115000000"));
    // The two-digit year 09 is read as 2009.
    EXPECT_EQ(ResultSort::dateKey(QStringLiteral("1/2/09")), QStringLiteral("20090102000000"));
    EXPECT_EQ(ResultSort::dateKey(QStringLiteral("Jan 15, 2009")), QStringLiteral("20090115000000"));
    EXPECT_EQ(ResultSort::dateKey(QStringLiteral("PENDING")), QString());
    // A month of 13 means the text is not a date.
    EXPECT_EQ(ResultSort::dateKey(QStringLiteral("13/45/2009")), QString());
    EXPECT_EQ(ResultSort::dateKey(QString()), QString());
    // A signed or out-of-range year is not a date: its key would sort among the texts.
    for (const char *notADate : {"1/1/-09", "1/1/-2009", "-1/1/2009", "1/+1/2009", "0-1-1", "Jan 15, -2009"})
        EXPECT_EQ(ResultSort::dateKey(QString::fromLatin1(notADate)), QString()) << notADate;
}

TEST(ResultSortTest, KeysOfACellAreReadOncePerText)
{
    const QVector<QString> cells{"Jan 15, 2009", "PENDING", "1/2/09", "Jan 15, 2009", "1/1/-09", "1/2/09"};
    const QVector<QString> keys = ResultSort::keysOf(cells, ResultSort::KeyKind::Date);
    ASSERT_EQ(keys.size(), cells.size());
    for (qsizetype i = 0; i < cells.size(); ++i)
        EXPECT_EQ(keys.at(i), ResultSort::dateKey(cells.at(i))) << cells.at(i).toStdString();
    EXPECT_EQ(ResultSort::keysOf({"*12-2-0001-1", "x"}, ResultSort::KeyKind::CaseNumber),
              (QVector<QString>{ResultSort::caseNumberKey("*12-2-0001-1"), QString()}));
    // Sorted ascending, the non-dates come first and the negative year among them.
    EXPECT_EQ(ResultSort::order(keys, false), (std::vector<int>{1, 4, 2, 5, 0, 3}));
}

TEST(ResultSortTest, OrderIsStableBothWays)
{
    const QVector<QString> keys{"b", "a", "b", "", "a"};
    EXPECT_EQ(ResultSort::order(keys, false), (std::vector<int>{3, 1, 4, 0, 2}));
    // Descending order also keeps tied rows in their original order, so it is not the ascending
    // result reversed.
    EXPECT_EQ(ResultSort::order(keys, true), (std::vector<int>{0, 2, 1, 4, 3}));
}

TEST(ResultSortTest, OrderIsTheKeysTextOrder)
{
    // Keys with a long common start, keys that are prefixes of others, empty keys and ties.
    QVector<QString> keys;
    for (int i = 0; i < 400; ++i) {
        // Multiplying by 7919 modulo 97 scatters the values over 0..96 with repeats, which gives
        // ties.
        const int v = (i * 7919) % 97;
        switch (i % 5) {
        case 0:
            keys << ResultSort::numberKey(QString::number(v));
            break;
        case 1:
            keys << QString();
            break;
        case 2:
            keys << QStringLiteral("0000%1").arg(v);
            break;
        case 3:
            keys << QStringLiteral("0000%1x").arg(v % 10);
            break;
        default:
            keys << ResultSort::numberKey(QString::number(-v));
            break;
        }
    }
    for (const bool descending : {false, true}) {
        std::vector<int> naive(static_cast<size_t>(keys.size()));
        std::iota(naive.begin(), naive.end(), 0);
        // A stable_sort on the raw key text serves as the reference order, and swapping the
        // compared keys gives descending order while ties stay stable.
        std::stable_sort(naive.begin(), naive.end(),
                         [&](int a, int b) { return descending ? keys[b] < keys[a] : keys[a] < keys[b]; });
        EXPECT_EQ(ResultSort::order(keys, descending), naive);
    }
}

TEST(ResultSortTest, ColumnClicks)
{
    ResultSortState state;
    // The first click on a text column sorts descending, the next ascending.
    auto d = state.columnClick(0, QStringLiteral("Participant Name"));
    EXPECT_TRUE(d.descending);
    d = state.columnClick(0, QStringLiteral("Participant Name"));
    EXPECT_FALSE(d.descending);
    // An ascending sort leaves sortOrder() at 0.
    EXPECT_EQ(state.sortOrder(), 0);
    // On a list in ascending order a key column goes descending, then ascending, whatever the toggle.
    d = state.columnClick(2, QStringLiteral("Date Filed"));
    EXPECT_TRUE(d.descending);
    // The key kind comes from the header text: "Date Filed" gives Date and "Case Number" gives
    // CaseNumber.
    EXPECT_EQ(d.kind, ResultSort::KeyKind::Date);
    d = state.columnClick(2, QStringLiteral("Date Filed"));
    EXPECT_FALSE(d.descending);
    d = state.columnClick(1, QStringLiteral("Case Number"));
    EXPECT_TRUE(d.descending);
    EXPECT_EQ(d.kind, ResultSort::KeyKind::CaseNumber);
    // Five clicks have left the toggle true; the sixth turns it false: ascending.
    d = state.columnClick(7, QStringLiteral("Eff. Dt."));
    EXPECT_FALSE(d.descending);
    EXPECT_EQ(state.sortKey(), 7);
    EXPECT_TRUE(state.sorted());
}

} // namespace
