#include "core/LoggableText.h"

bool IsControlCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

bool HasControlCharacter(QStringView text)
{
    for (const QChar c : text) {
        if (IsControlCharacter(c))
            return true;
    }
    return false;
}

QString LoggableText(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out) {
        if (IsControlCharacter(c))
            c = QLatin1Char('?');
    }
    return out;
}
