#pragma once

// The options dialog opened over a loaded search form in a scratch program folder, with the
// option variables set to values no load gives, so that each test sees what the dialog set.

#include "search/SearchFormFixture.h"

#include "core/Globals.h"
#include "core/Options.h"
#include "net/Connection.h"
#include "platform/Controls.h"
#include "platform/Prompts.h"
#include "prefs/frmOpts.h"

#include <QComboBox>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace OptionsDialogTesting {

const QString Placeholder = QStringLiteral("--Enter a Name or Phrase to include on the 1st page--");

// An options.ini that names its server, so that the dialog opens without the address message.
inline QByteArray withServer(const QByteArray &more = QByteArray())
{
    return "[Communications]\r\nVMServerIP1=10.1.1.1\r\n" + more;
}

// The entries of an ini text as "Section/Key" -> value, in the spelling of the file.
inline QMap<QString, QString> iniEntries(const QByteArray &bytes)
{
    QMap<QString, QString> entries;
    QString section;
    for (const QString &raw : QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
        } else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0) {
            entries.insert(section + QLatin1Char('/') + line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
    }
    return entries;
}

class OptionsDialogTest : public SearchFormTesting::SearchFormTest
{
protected:
    void SetUp() override
    {
        load();
        // The dialog reaches the loaded form, as the main window's lookup finds it.
        WindowHost::setSearchFormLookup([]() -> WindowHost::SearchForm * { return frmSearchWA::instance(); });
        setStrangeValues();
    }

    void TearDown() override
    {
        delete dialog.data();
        WindowHost::setSearchFormLookup({});
        SearchFormTest::TearDown();
        ServerConnected = false;
        ShowAlerts = BatchSearchDefault = false;
        SearchTimeoutMins = 1;
        MaxSearchingMsgs = 12;
        ServerPort = 80;
    }

    // Values that no load gives.
    static void setStrangeValues()
    {
        ShowAlerts = BatchSearchDefault = true;
        AcctgEnabled = true;
        InactivityTimeoutMins = QStringLiteral("?");
        SearchTimeoutMins = 4;
        MaxSearchingMsgs = 14;
        DefaultViewCode = PendingDefaultView = QStringLiteral("?");
        ReportFolderPath = QStringLiteral("?");
        ServerPort = 1234;
        DefaultToWaIndexFlag = PrintHdrFlag = PrintHdrText = QStringLiteral("?");
        ServerConnected = false;
    }

    // Writes options.ini (nothing at all for a null text) and opens the dialog on it.
    frmOpts &open(const QByteArray &ini)
    {
        QFile::remove(folder.file(QStringLiteral("options.ini")));
        if (!ini.isNull())
            folder.write(QStringLiteral("options.ini"), ini);
        delete dialog.data();
        dialog = new frmOpts;
        return *dialog;
    }

    QByteArray optionsFile() const { return folder.read(QStringLiteral("options.ini")); }
    QMap<QString, QString> options() const { return iniEntries(optionsFile()); }
    QString option(const QString &sectionKey) const { return options().value(sectionKey, QStringLiteral("<absent>")); }

    QString reportsFolder() const { return folder.path() + QStringLiteral("/Reports"); }

    // The search form the dialog drives, and its program folder.
    frmSearchWA *searchForm() { return m_form.get(); }
    TempProgramFolder &folder{m_folder};
    QPointer<frmOpts> dialog;
};

} // namespace OptionsDialogTesting
