#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// A control character: C0 (NUL to U+001F, with TAB, CR and LF), DEL, or C1 (U+0080 to U+009F,
// the codes a Windows-1252 text leaves undecoded): Unicode's Cc. No request field and no log
// line holds one. Format characters, line and paragraph separators and lone surrogates are text.
bool IsControlCharacter(QChar c);
bool HasControlCharacter(QStringView text);

// Server or user text as it may stand in one log line: every control character shown as "?".
// Every log line that quotes such text passes it through here. Text only: the reply parsers use
// it without the log file behind it.
QString LoggableText(QStringView text);
// Appends the Windows-1252 bytes of LoggableText(text) to out, in one pass over a text of
// printable ASCII.
void AppendLoggableText(QByteArray &out, QStringView text);
