#pragma once

// The numbers of a Federal Bankruptcy search: which entries have an accepted form, and that form.
// Pure text functions; the only outside value is today's date (the year test of a tax
// identification number), which a caller may pass in.

#include <QDate>
#include <QString>

// 7 characters give NN-NNNNN, 9 NNN-NNN-NNN, 10 N:NN-NN-NNNNN, after every "-" and ":" is
// removed; the entry as typed must have 7 to 15 characters. Anything else gives "". A blank is
// not a separator: it counts as a character (Start Search trims the entry before it comes here).
QString FormatBkCaseNumber(const QString &entry);

// The trimmed entry has 4 or more characters and its first two name a year from 1980 to this
// year ("8x"/"9x" as 19xx, "0x"/"1x" as 20xx).
bool IsValidTaxIdPrefix(const QString &entry, const QDate &today = QDate::currentDate());

// NN-rest (the trimmed entry without dashes, a dash after the second character) when the prefix
// is accepted, else "".
QString FormatTaxId(const QString &entry, const QDate &today = QDate::currentDate());

// NNN-NNN-NNN from an entry of 1 to 15 characters (dashes removed; nothing else tested); else "".
QString FormatUbiNumber(const QString &entry);

// NNN-NN-NNNN when the trimmed entry without dashes is nine digits; else "".
QString FormatSsn(const QString &entry);

// Nine digits, or NNN-NN-NNNN.
bool IsSsnPattern(const QString &text);

// A text fit for the log: every social security number in it (nine digits in a row, or
// NNN-NN-NNNN, not part of a longer run of digits) shows only its last four digits, as
// ***-**-1234.
QString MaskSsnForLog(const QString &text);

// A social security number entry as the log may show it: "***-**-" and its last four digits
// (the digits of the entry; fewer when it has fewer).
QString MaskSsn(const QString &entry);
