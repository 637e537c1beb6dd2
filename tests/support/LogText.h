#pragma once

#include <QByteArray>

// Whether the bytes of a log are text only: the one control sequence in them is the CR LF that
// ends each line (no NUL, no lone CR or LF, no tab, no byte Windows-1252 leaves undefined).
inline bool logHoldsOnlyText(const QByteArray &log)
{
    for (qsizetype i = 0; i < log.size(); ++i) {
        const auto b = static_cast<unsigned char>(log.at(i));
        if (b == '\r' && i + 1 < log.size() && log.at(i + 1) == '\n') {
            ++i;
            continue;
        }
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            return false;
    }
    return true;
}
