/*
 * Tests the request keys and the waiting list that orders search requests. MakeRequestKey builds a
 * 20-digit key from the time without leading zeros, the year, two random numbers and non-zero
 * padding. The list is the FIFO held by the queue form, whose Form_Load empties it. Its turn check
 * also reads the global SearchInProgress, so the fixture resets both before and after every test.
 */
#include "core/RequestFifo.h"
#include "core/Globals.h"
#include "core/RequestKey.h"
#include "core/frmQueue.h"

#include <QRegularExpression>
#include <QSet>

#include <climits>

#include <gtest/gtest.h>

// For 9:05:07 in 2011 the key starts 9572011, then five digits from 10000 to 50000 and four from
// 1000 to 9000 make 16, and four padding digits reach 20. 23:59:59 leaves room for only one
// padding digit. 200 rounds per time check the random ranges.
TEST(MakeRequestKey, AlwaysTwentyDigitsWithTimeYearAndRandomParts)
{
    struct Case
    {
        QTime time;
        const char *prefix; // hour, minute and second without leading zeros, then the year
    };
    const Case cases[] = {
        {QTime(0, 0, 0), "0002011"},     {QTime(9, 5, 7), "9572011"},     {QTime(23, 59, 59), "2359592011"},
        {QTime(10, 0, 59), "100592011"}, {QTime(12, 34, 5), "123452011"},
    };
    static const QRegularExpression digits(QStringLiteral("^[0-9]{20}$"));
    for (const Case &c : cases) {
        for (int round = 0; round < 200; ++round) {
            const QString key = MakeRequestKey(QDateTime(QDate(2011, 8, 31), c.time));
            ASSERT_TRUE(digits.match(key).hasMatch()) << key.toStdString();
            const QString prefix = QString::fromLatin1(c.prefix);
            ASSERT_TRUE(key.startsWith(prefix)) << key.toStdString();
            const int five = key.mid(prefix.size(), 5).toInt();
            const int four = key.mid(prefix.size() + 5, 4).toInt();
            EXPECT_GE(five, 10000);
            EXPECT_LE(five, 50000);
            EXPECT_GE(four, 1000);
            EXPECT_LE(four, 9000);
            // The padding digits at the end are never 0.
            EXPECT_FALSE(key.mid(prefix.size() + 9).contains(QLatin1Char('0'))) << key.toStdString();
        }
    }
    // The call with no argument uses the current time and must still give 20 digits.
    EXPECT_EQ(MakeRequestKey().size(), 20);
}

// 2000 draws from 1 to 9 must hit all nine values. Equal bounds give that value, and the full int
// range must not overflow.
TEST(RandomInt, StaysWithinItsInclusiveBounds)
{
    QSet<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = RandomInt(1, 9);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 9);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 9);
    EXPECT_EQ(RandomInt(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        const int r = RandomInt(INT_MIN, INT_MAX); // no overflow at the edges
        (void)r;
        EXPECT_GE(RandomInt(-3, -1), -3);
        EXPECT_LE(RandomInt(-3, -1), -1);
    }
}

namespace {

class FifoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SearchInProgress = false;
        QueueForm().Form_Load();
    }
    void TearDown() override
    {
        SearchInProgress = false;
        QueueForm().Form_Load();
    }
    // A reference to the one FIFO in QueueForm, so the Form_Load calls in SetUp and TearDown empty
    // the list these tests use.
    RequestFifo &fifo = QueueForm().FIFO;
};

} // namespace

// isTurn is true only for the head, and only while SearchInProgress is false. leaveAfterTurn
// removes only the head's own key, and only once.
TEST_F(FifoTest, TurnsGoInArrivalOrderAndOnlyWhileNoRequestsRun)
{
    const QString a = fifo.join();
    const QString b = fifo.join();
    const QString c = fifo.join();
    EXPECT_EQ(fifo.keys(), (QStringList{a, b, c}));
    EXPECT_EQ(a.size(), 20);

    EXPECT_TRUE(fifo.isTurn(a));
    EXPECT_FALSE(fifo.isTurn(b));
    EXPECT_FALSE(fifo.isTurn(QString()));
    SearchInProgress = true; // a's requests run
    EXPECT_FALSE(fifo.isTurn(a));

    // b may not release a's turn; a releases its own.
    EXPECT_FALSE(fifo.leaveAfterTurn(b));
    EXPECT_EQ(fifo.keys(), (QStringList{a, b, c}));
    SearchInProgress = false;
    EXPECT_TRUE(fifo.leaveAfterTurn(a));
    EXPECT_FALSE(fifo.leaveAfterTurn(a)); // once only: b's turn is not taken away
    EXPECT_EQ(fifo.head(), b);
    EXPECT_TRUE(fifo.isTurn(b));
}

// leave removes a key from any position and returns false for an unknown, empty or already removed
// key. at past the end gives an empty string.
TEST_F(FifoTest, AWindowThatGivesUpRemovesOnlyItsOwnKey)
{
    const QString a = fifo.join();
    const QString b = fifo.join();
    const QString c = fifo.join();
    const QString d = fifo.join();
    EXPECT_TRUE(fifo.leave(c)); // third in the list
    EXPECT_EQ(fifo.keys(), (QStringList{a, b, d}));
    EXPECT_FALSE(fifo.leave(c)); // already gone: harmless
    EXPECT_FALSE(fifo.leave(QStringLiteral("12345678901234567890")));
    EXPECT_FALSE(fifo.leave(QString()));
    EXPECT_EQ(fifo.keys(), (QStringList{a, b, d}));
    EXPECT_EQ(fifo.indexOf(d), 2);
    EXPECT_EQ(fifo.at(7), QString());
}

// rejoin drops the old key if it is still listed and appends a fresh key at the end.
TEST_F(FifoTest, QueueingAgainGoesToTheEndWithANewKey)
{
    const QString a = fifo.join();
    const QString b = fifo.join();
    const QString again = fifo.rejoin(a);
    EXPECT_NE(again, a);
    EXPECT_EQ(fifo.keys(), (QStringList{b, again}));
    // A key that already left joins all the same.
    fifo.leaveAfterTurn(b);
    const QString third = fifo.rejoin(b);
    EXPECT_EQ(fifo.keys(), (QStringList{again, third}));
}

// append adds a given key as it is. Form_Load then empties the list, so head gives an empty
// string.
TEST_F(FifoTest, LoadingTheQueueWindowEmptiesTheList)
{
    fifo.join();
    fifo.append(QStringLiteral("11111111111111111111"));
    EXPECT_EQ(QueueForm().FIFO.count(), 2);
    QueueForm().Form_Load();
    EXPECT_TRUE(QueueForm().FIFO.isEmpty());
    EXPECT_EQ(QueueForm().FIFO.head(), QString());
}

// 500 joins in quick succession must still give distinct keys.
TEST_F(FifoTest, KeysWaitingTogetherAreDistinct)
{
    QSet<QString> keys;
    for (int i = 0; i < 500; ++i)
        keys.insert(fifo.join());
    EXPECT_EQ(keys.size(), 500);
}
