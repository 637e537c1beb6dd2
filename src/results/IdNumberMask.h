#pragma once

#include <QString>

// Social security and tax identification numbers never appear in full in the log, in a window
// caption or in a file name: every digit but the last four is shown as "*".
namespace IdNumberMask {

// "123-45-6789" gives "***-**-6789"; "91-1234567" gives "**-***4567".
QString mask(const QString &number);

// A bankruptcy number search line ("BKRPT~SEARCHSSN~…" or "BKRPT~SEARCHTID~…") with its number
// masked; every other request line unchanged. The wire line itself is never changed.
QString maskRequest(const QString &request);

// True for a request line that searches by social security or tax identification number.
bool isNumberSearch(const QString &request);

} // namespace IdNumberMask
