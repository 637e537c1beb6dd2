#pragma once

#include "core/CSetting.h"

#include <QString>

// options.ini: the single options and the loading of the options into the variables of
// core/Globals.h at start.

// The settings object bound to options.ini by GetOption, SaveOption and LoadOptions.
extern CSetting OptionsSettings;

// The value of key in section of options.ini, or "0" when it is missing. Writes nothing.
QString GetOption(const QString &section, const QString &key);

// Writes key=value into options.ini; returns true (a refused write is logged).
bool SaveOption(const QString &section, const QString &key, const QString &value);

// Loads the search, accounting, port, report-folder and print-header options, writing back the
// defaults that document themselves in options.ini. A value that is not a number, or out of
// range, takes its default; a file that cannot be read or written gives the defaults. Returns true.
bool LoadOptions();

// The main window's part of the option loading: alerts, batch search, report title, search
// time-out (1 to 546 minutes) and the number of progress messages.
void LoadMainWindowOptions();

// Whether path names an existing folder (false also when the test fails).
bool FolderExists(const QString &path);

// Creates the folder (one level) when it does not exist; tells the user when it cannot.
void EnsureFolder(const QString &path);

// Whether path names an existing folder (the options dialog's check).
bool ReportFolderExists(const QString &path);

// The default report folder: Reports in the program folder.
QString DefaultReportFolder();

// The report folder a [Searching] ReportFolder value names: the default folder for "0", an
// empty or blank value and "reports" in any case; a relative name is a folder of the program
// folder.
QString ReportFolderFromOption(const QString &value);
