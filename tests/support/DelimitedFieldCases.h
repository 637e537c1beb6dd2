#pragma once

#include "core/RecentEntries.h"

#include <QString>

#include <gtest/gtest.h>

// Comma-separated fields by number, as the recent-entry lists and the search form's templates
// read them: a field past the last separator, an empty one or one out of range reads as "".
inline void expectCommaFields()
{
    const struct
    {
        const char *text;
        int n;
        const char *field;
    } cases[] = {
        {"King,Pierce,Snohomish", 1, "King"},
        {"King,Pierce,Snohomish", 2, "Pierce"},
        {"King,Pierce,Snohomish", 3, "Snohomish"},
        {"King,Pierce,Snohomish", 4, ""},
        {"King,Pierce,Snohomish", 0, ""},
        {"King,Pierce,Snohomish", -1, ""},
        {"King,,Snohomish", 2, ""},
        {"King,,Snohomish", 3, "Snohomish"},
        {"King,Pierce,", 1, "King"},
        {"King,Pierce,", 2, "Pierce"},
        {"King,Pierce,", 3, ""},
        {",King,Pierce", 1, ",King"},
        {",King,Pierce", 2, "Pierce"},
        {",King,Pierce", 3, ""},
        {"King", 1, ""},
        {"King", 2, ""},
        {"", 1, ""},
        {",", 1, ""},
        {" King , Pierce ", 1, " King "},
        {" King , Pierce ,", 2, " Pierce "},
        {"Civil,Domestic,", 2, "Domestic"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetDelimitedField(QString::fromLatin1(c.text), QStringLiteral(","), c.n),
                  QString::fromLatin1(c.field))
            << c.text << " #" << c.n;
}
