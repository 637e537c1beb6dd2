#include "core/LoggableText.h"

namespace {

bool isLogControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control;
}

} // namespace

bool HasLogControlCharacter(QStringView text)
{
    for (const QChar c : text) {
        if (isLogControl(c))
            return true;
    }
    return false;
}

QString LoggableText(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out) {
        if (isLogControl(c))
            c = QLatin1Char('?');
    }
    return out;
}
