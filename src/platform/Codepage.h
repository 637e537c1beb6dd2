#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The program's text on the wire and in its files is Windows-1252: one byte per character,
// the field separator "¦" is byte A6. These convert between those bytes and QString.
namespace Codepage {

// Bytes to text; every byte maps to one character (the five bytes Windows-1252 leaves
// undefined, 81, 8D, 8F, 90 and 9D, map to the C1 control of the same value, as Windows does).
QString toUnicode(const QByteArray &bytes);
QString toUnicode(const char *data, qsizetype size);

// Text to bytes; a character with no Windows-1252 byte becomes "?".
QByteArray fromUnicode(const QString &text);
// The same, appended to out (no buffer of its own: for writers that join many texts).
void appendFromUnicode(QByteArray &out, QStringView text);

// Whether a character has a Windows-1252 byte of its own, so that fromUnicode keeps it (the C1
// controls of the five undefined bytes count; "?" itself does). A character without one, such as
// "Ł", U+200B or either half of a surrogate pair, would go out as "?".
bool holds(QChar c);

// The separator characters the program uses, as text.
inline const QChar FieldSeparator{0x00A6}; // "¦"

} // namespace Codepage
