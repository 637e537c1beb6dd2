#pragma once

#include <QDateTime>
#include <QString>

// A random whole number from low to high inclusive (low <= high).
int RandomInt(int low, int high);

// A new request key: exactly 20 decimal digits made of the hour, minute and second (without
// leading zeros), the four-digit year, a random number from 10000 to 50000, one from 1000 to
// 9000, and random digits 1 to 9 up to 20 characters. Keys are compared only as a whole.
QString MakeRequestKey();
QString MakeRequestKey(const QDateTime &now);
