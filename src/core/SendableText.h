#pragma once

#include <QStringView>

// What a text must be to stand in a request line as it is. Every text the program puts on the
// wire, typed by the user or taken from a server reply, is judged here, by the rule of the place
// it goes to. Of the field rules, each refuses what the one before it refuses, and more; the
// last rule is for whole lines.
enum class SendableRule {
    // Only what would break the line: the frame delimiter "|", the field separator "¦", CR, LF
    // and NUL. The fields of a district results row (the server's own text) that go back to it
    // in the requests of a district case or of a person's cases.
    Framing,
    // Also every control character (TAB, ESC, DEL, the C1 codes...) and every character
    // Windows-1252 cannot carry (letters such as "Ł", U+200B, U+2028, emoji): such a character
    // would go out as "?", a different text from the one typed. The user name and the password
    // of the LOGON and GET_PRIV_MSG requests, and the case numbers a case window opens from its
    // grids.
    Text,
    // Also the separators the search lines use inside their fields ("~", "@") and the accounting
    // tag's "^". Every entry of the search form and every field of a search request.
    SearchField,
    // A whole request line or command taken from a reply, whose own fields stand in it
    // separated by "¦": Text's rule without the field separator. The retrieve command of a
    // bankruptcy results row and the download request of a document line.
    Line,
};

bool IsSendableText(QStringView text, SendableRule rule);
