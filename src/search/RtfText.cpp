#include "search/RtfText.h"

#include "platform/Codepage.h"

#include <QList>
#include <QSet>

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Groups whose content is not text of the document.
const QSet<QByteArray> &skippedDestinations()
{
    static const QSet<QByteArray> words{"fonttbl", "colortbl",  "stylesheet", "info",      "pict",
                                        "object",  "header",    "footer",     "headerl",   "headerr",
                                        "footerl", "footerr",   "footnote",   "listtable", "listoverridetable",
                                        "rsidtbl", "generator", "xmlnstbl",   "themedata", "datastore"};
    return words;
}

struct Group
{
    bool skip{false};
    int unicodeSkip{1};
};

} // namespace

QString RtfToPlainText(const QByteArray &rtf)
{
    QString out;
    QByteArray pendingBytes; // "\'hh" bytes and plain characters, decoded together
    // Must run before anything is appended to out directly, or bytes read earlier would end up
    // after it.
    auto flush = [&] {
        if (!pendingBytes.isEmpty()) {
            out += Codepage::toUnicode(pendingBytes);
            pendingBytes.clear();
        }
    };
    QList<Group> stack{Group{}};
    int skipChars = 0; // characters still to skip after a "\u" control word
    const qsizetype n = rtf.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = rtf.at(i);
        Group &g = stack.last();
        if (c == '{') {
            stack.append(g);
            ++i;
            continue;
        }
        if (c == '}') {
            // A stray closing brace at top level is ignored, so the root state is never popped.
            if (stack.size() > 1)
                stack.removeLast();
            ++i;
            continue;
        }
        // Raw line breaks only format the RTF file. Breaks in the text come from \par, \line and
        // similar words.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            if (skipChars > 0)
                --skipChars;
            else if (!g.skip)
                pendingBytes.append(c);
            ++i;
            continue;
        }
        // A control word or symbol.
        ++i;
        if (i >= n)
            break;
        const char s = rtf.at(i);
        if (!isLetter(s)) {
            ++i;
            if (s == '\'') {
                const int hi = i < n ? hexValue(rtf.at(i)) : -1;
                const int lo = i + 1 < n ? hexValue(rtf.at(i + 1)) : -1;
                // A malformed \'hh consumes only the apostrophe, and the characters after it are
                // then read as plain text.
                if (hi >= 0 && lo >= 0) {
                    i += 2;
                    if (skipChars > 0)
                        --skipChars;
                    else if (!g.skip)
                        pendingBytes.append(static_cast<char>(hi * 16 + lo));
                }
                continue;
            }
            // \* marks an ignorable destination, so the rest of this group is dropped.
            if (s == '*') {
                g.skip = true;
                continue;
            }
            if (g.skip)
                continue;
            if (s == '\\' || s == '{' || s == '}')
                pendingBytes.append(s);
            else if (s == '~')
                pendingBytes.append('\xA0');
            else if (s == '_')
                pendingBytes.append('-');
            else if (s == '\r' || s == '\n') {
                flush();
                out += QLatin1Char('\n');
            }
            continue;
        }
        qsizetype start = i;
        while (i < n && isLetter(rtf.at(i)))
            ++i;
        const QByteArray word = rtf.mid(start, i - start);
        bool hasParam = false;
        int param = 0;
        start = i;
        // The parameter is an optional minus followed by digits. A lone '-' fails toInt, so
        // hasParam stays false. One space after the word is its delimiter and is consumed.
        if (i < n && (rtf.at(i) == '-' || isDigit(rtf.at(i)))) {
            ++i;
            while (i < n && isDigit(rtf.at(i)))
                ++i;
            param = rtf.mid(start, i - start).toInt(&hasParam);
        }
        if (i < n && rtf.at(i) == ' ')
            ++i;
        if (skippedDestinations().contains(word)) {
            g.skip = true;
            continue;
        }
        if (word == "uc") {
            g.unicodeSkip = hasParam ? qMax(0, param) : 1;
            continue;
        }
        if (g.skip)
            continue;
        if (word == "par" || word == "line" || word == "sect" || word == "page") {
            flush();
            out += QLatin1Char('\n');
        } else if (word == "tab") {
            flush();
            out += QLatin1Char('\t');
        } else if (word == "u" && hasParam) {
            flush();
            const int code = param < 0 ? param + 65536 : param;
            out += QChar(static_cast<char16_t>(code));
            skipChars = g.unicodeSkip;
        } else if (word == "emdash") {
            // The named punctuation words become single bytes, so they go through the same
            // code-page decode as \'hh bytes. Control words not listed here are dropped.
            pendingBytes.append('\x97');
        } else if (word == "endash") {
            pendingBytes.append('\x96');
        } else if (word == "bullet") {
            pendingBytes.append('\x95');
        } else if (word == "lquote") {
            pendingBytes.append('\x91');
        } else if (word == "rquote") {
            pendingBytes.append('\x92');
        } else if (word == "ldblquote") {
            pendingBytes.append('\x93');
        } else if (word == "rdblquote") {
            pendingBytes.append('\x94');
        }
    }
    // Bytes still pending at the end of the input are decoded here.
    flush();
    return out;
}
