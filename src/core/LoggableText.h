#pragma once

#include <QString>
#include <QStringView>

// Server text as it may stand in one log line: every control character (NUL, CR, LF, tab, the
// C1 codes such as 0x81 that a Windows-1252 reply leaves undecoded) shown as "?". Every log
// line that quotes reply text passes it through here. Text only: the reply parsers use it
// without the log file behind it.
QString LoggableText(QStringView text);
bool HasLogControlCharacter(QStringView text);
