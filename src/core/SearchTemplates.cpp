/*
 * Binds TemplateSettings to the templates file and rebuilds WaSupTemplates by probing keys a to z
 * of the WaSup section; each letter found adds one template, read from the section of that letter.
 */
#include "core/SearchTemplates.h"

CSetting TemplateSettings;

int LoadWaSupTemplates()
{
    TemplateSettings.Init(QStringLiteral("templates"), CSetting::IniFileMode);
    const QString none = QStringLiteral("0");
    // Cleared first, so a reload replaces the list.
    WaSupTemplates.clear();
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        const QString key(QChar{letter});
        const QString name = TemplateSettings.GetSettingStr(QStringLiteral("WaSup"), key, none);
        if (name == none)
            continue;
        WaSupTemplate t;
        t.name = name;
        t.Juris = TemplateSettings.GetSettingStr(key, QStringLiteral("Juris"), none);
        t.Cases = TemplateSettings.GetSettingStr(key, QStringLiteral("Cases"), none);
        t.key = key;
        WaSupTemplates << t;
    }
    return static_cast<int>(WaSupTemplates.size()) - 1;
}
