/*
 * Builds request keys from the clock and Qt's global random generator; RandomInt swaps reversed
 * bounds and widens to 64 bits so high + 1 cannot overflow.
 */
#include "core/RequestKey.h"

#include <QRandomGenerator>

namespace {
constexpr int kKeyLength = 20;
}

int RandomInt(int low, int high)
{
    if (high < low)
        std::swap(low, high);
    return static_cast<int>(
        QRandomGenerator::global()->bounded(static_cast<qint64>(low), static_cast<qint64>(high) + 1));
}

QString MakeRequestKey(const QDateTime &now)
{
    const QTime time = now.time();
    QString key = QString::number(time.hour()) + QString::number(time.minute()) + QString::number(time.second()) +
                  QString::number(now.date().year()).rightJustified(4, QLatin1Char('0')).right(4);
    key += QString::number(RandomInt(10000, 50000));
    key += QString::number(RandomInt(1000, 9000));
    // The time gives three to six digits: at 9:05:07, "957", the year and the random five and four
    // digits make 16, so four filler digits reach 20.
    while (key.size() < kKeyLength)
        key += QString::number(RandomInt(1, 9));
    return key;
}

QString MakeRequestKey()
{
    return MakeRequestKey(QDateTime::currentDateTime());
}
