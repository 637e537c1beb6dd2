#pragma once

#include "core/CSetting.h"

#include <QList>
#include <QString>

// The search templates of templates.ini: section "WaSup" names each template under a key "a"
// to "z" (a missing key or "0" is no template); the section named by the letter holds its
// counties ("Juris") and case types ("Cases"). The program reads this file and never writes it.
struct WaSupTemplate
{
    QString name;
    QString Juris; // "0" when missing
    QString Cases; // "0" when missing
    QString key;   // the letter
};

// The templates of the last load, in the order of their letters.
inline QList<WaSupTemplate> WaSupTemplates;

// The settings object bound to templates.ini.
extern CSetting TemplateSettings;

// Reloads WaSupTemplates from templates.ini; returns the number of templates minus one
// (-1 when there is none).
int LoadWaSupTemplates();
