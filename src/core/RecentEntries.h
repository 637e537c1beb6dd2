#pragma once

#include <QString>

// The recent-entry files of the program folder: MruIName.txt (person names), MruBName.txt
// (business names), MruCases.txt (case numbers) and MruAcctg.txt (client accounting codes).
// One entry per line, newest first, CR LF after each line, written trimmed. A missing file
// reads as an empty list and is created by the first addition. Every rewrite goes through
// the scratch file temp.txt, which replaces the list only once it is completely written: a
// failed write leaves the old list as it was. Failures are logged, never raised.

// Reads MruAcctg.txt into AcctgMruList (at most 31 lines, as they stand); returns the count.
int LoadAcctgMru();

// Whether value equals (exactly, letter case included) one of the lines of MruAcctg.txt.
bool IsInAcctgMru(const QString &value);

// Puts the code (trimmed) first in MruAcctg.txt, followed by at most 30 older lines, unless the
// code is already listed (it then keeps its place). Returns true.
bool AddToAcctgMru(const QString &code);

// Rewrites each of the four files with its distinct lines (first occurrence kept), trimmed,
// at most 30. A file that is missing or cannot be read or written is left as it is; the
// others are still compacted.
void CompactMruFiles();

// Records a new entry for "Individual Name", "Business Name" or "Case Number": the entry
// (trimmed) first, then at most 30 older lines. False for any other search type (nothing is
// done) and when the file could not be rewritten.
bool UpdateMruFile(const QString &searchType, const QString &entry);

// Compacts the files, then reads the search type's file into its list (MruINameList,
// MruBNameList or MruCaseList), at most 31 lines. False for any other search type.
bool LoadMruFile(const QString &searchType);

// The n-th (from 1) field of text separated by delimiter, unchanged; an empty text when there
// is none. A delimiter in the first position separates nothing.
QString GetDelimitedField(const QString &text, const QString &delimiter, int n);
