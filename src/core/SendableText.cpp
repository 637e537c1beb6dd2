/*
 * Checks a text one character at a time against a SendableRule; sendable judges one character, so
 * the first refusal ends the check and an empty text passes.
 */
#include "core/SendableText.h"

#include "core/LoggableText.h"
#include "platform/Codepage.h"

namespace {

bool sendable(QChar c, SendableRule rule)
{
    switch (c.unicode()) {
    case u'|':
    case u'\r':
    case u'\n':
    case u'\0':
        return false;
    case 0x00A6: // "¦"
        return rule == SendableRule::Line;
    case u'~':
    case u'^':
    case u'@':
        return rule != SendableRule::SearchField;
    default:
        break;
    }
    // Framing ends here: control and non-Windows-1252 characters pass it.
    if (rule == SendableRule::Framing)
        return true;
    return !IsControlCharacter(c) && Codepage::holds(c);
}

} // namespace

bool IsSendableText(QStringView text, SendableRule rule)
{
    for (const QChar c : text) {
        if (!sendable(c, rule))
            return false;
    }
    return true;
}
