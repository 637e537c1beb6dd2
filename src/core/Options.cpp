/*
 * Reads options.ini into the variables of core/Globals.h, writing back a default for some keys
 * that are missing or hold the "0" placeholder. GetOption, SaveOption and LoadOptions each bind
 * the shared OptionsSettings object first, so any of them may be called first;
 * LoadMainWindowOptions reads through a local settings object instead. Numeric values pass through
 * TextToWhole or TextToInt16, and a rejected value is logged with the value used in its place. The
 * report folder is resolved from its option, falls back to the default, is created when absent and
 * is saved back.
 */
#include "core/Options.h"

#include "core/Globals.h"
#include "core/Log.h"
#include "core/NumberText.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

CSetting OptionsSettings;

namespace {

const QString kSearching = QStringLiteral("Searching");
const QString kCommunications = QStringLiteral("Communications");
const QString kAccounting = QStringLiteral("Accounting");
const QString kGeneral = QStringLiteral("General");

constexpr int kDefaultMaxIndexResults = 500;
constexpr int kDefaultSearchTimeoutMins = 1;
// The reply wait multiplies the minutes by 60 in 16 bits: 546 minutes is the most that fits.
constexpr int kMaxSearchTimeoutMins = 546;
constexpr int kDefaultSearchingMsgs = 12;
// Bounds wide enough that TextToWhole rejects only non-numbers and numbers past 2^50; the clamp
// below then brings the value into 1..546, so "900" becomes 546 and "-3" becomes 1.
constexpr qint64 kAnyMinutes = Q_INT64_C(1) << 50; // any number is brought within the bounds

// Rebinds on every call rather than once, so each entry point works whichever is called first.
void bindOptions()
{
    OptionsSettings.Init(QStringLiteral("options.ini"), CSetting::IniFileMode);
}

// Gives lines such as "LoadOptions: MaxIndexResults value 'abc' is not valid; using 500";
// LoadMainWindowOptions logs with the same prefix.
void logIgnored(const QString &key, const QString &value, const QString &used)
{
    LogAppInfo(QStringLiteral("LoadOptions: ") + key + QStringLiteral(" value '") + value +
               QStringLiteral("' is not valid; using ") + used);
}

} // namespace

QString GetOption(const QString &section, const QString &key)
{
    bindOptions();
    // A missing key and an explicit "0" both come back as "0" and cannot be told apart here.
    return OptionsSettings.GetSettingStr(section, key, QStringLiteral("0"));
}

bool SaveOption(const QString &section, const QString &key, const QString &value)
{
    bindOptions();
    OptionsSettings.SaveSettingStr(section, key, value);
    // True whatever the write did.
    return true;
}

QString DefaultReportFolder()
{
    return QDir::cleanPath(ProgramFolder::filePath(QStringLiteral("Reports")));
}

QString ReportFolderFromOption(const QString &value)
{
    const QString v = value.trimmed();
    if (v.isEmpty() || v == QLatin1String("0") || v.toLower() == QLatin1String("reports"))
        return DefaultReportFolder();
    if (QDir::isAbsolutePath(v))
        return QDir::cleanPath(v);
    // cleanPath resolves "..", so "../out" names a folder beside the program folder.
    return QDir::cleanPath(ProgramFolder::path() + QLatin1Char('/') + v);
}

bool LoadOptions()
{
    bindOptions();
    CSetting &s = OptionsSettings;
    const QString zero = QStringLiteral("0");

    // Any text other than exactly "0" enables, including "no" or " 0 ".
    MruEnabled = s.GetSettingStr(kSearching, QStringLiteral("EnableMRU"), zero) != zero;
    AcctgEnabled = s.GetSettingStr(kAccounting, QStringLiteral("EnableAcctg"), zero) != zero;

    const QString maxIndex = s.GetSettingStr(kSearching, QStringLiteral("MaxIndexResults"), zero);
    const auto maxIndexValue = TextToInt16(maxIndex);
    // Text that is not a 16-bit number ("abc", "40000") is logged; a number at or below zero,
    // including the "0" of a missing key, takes 500 without a log line.
    if (!maxIndexValue)
        logIgnored(QStringLiteral("MaxIndexResults"), maxIndex, QString::number(kDefaultMaxIndexResults));
    MaxIndexResultsSetting =
        maxIndexValue && *maxIndexValue > 0 ? static_cast<int>(*maxIndexValue) : kDefaultMaxIndexResults;
    MaxIndexResults = MaxIndexResultsSetting;

    const QString view = s.GetSettingStr(kSearching, QStringLiteral("DefaultView"), zero);
    // Only the exact "0" counts as unset; other values are trimmed, so " 0 " becomes the view code
    // "0".
    DefaultViewCode = view == zero ? QStringLiteral("WA") : view.trimmed();
    const QString wa = s.GetSettingStr(kSearching, QStringLiteral("DefaultWaCounty"), zero);
    DefaultWaCountyName = wa == zero ? QStringLiteral("King") : wa.trimmed();
    const QString orCounty = s.GetSettingStr(kSearching, QStringLiteral("DefaultOrCounty"), zero);
    DefaultOrCountyName = orCounty == zero ? QStringLiteral("Adams") : orCounty.trimmed();
    const QString id = s.GetSettingStr(kSearching, QStringLiteral("DefaultIDCounty"), zero);
    DefaultIdCountyName = id == zero ? QStringLiteral("Ada") : id.trimmed();

    // The report folder: the configured one when it exists, else Reports in the program folder.
    const QString folder = s.GetSettingStr(kSearching, QStringLiteral("ReportFolder"), zero);
    ReportFolderPath = ReportFolderFromOption(folder);
    // A configured folder must already exist; otherwise the default is used and created. Saving
    // the resolved path turns a relative or "0" value into a full path after the first load.
    if (!FolderExists(ReportFolderPath))
        ReportFolderPath = DefaultReportFolder();
    EnsureFolder(ReportFolderPath);
    s.SaveSettingStr(kSearching, QStringLiteral("ReportFolder"), ReportFolderPath);

    const QString port = s.GetSettingStr(kCommunications, QStringLiteral("VMServerPort"), zero);
    // A missing key also reads "0" and is written as 80. An invalid port is logged and leaves
    // ServerPort as it was (0 before any load).
    if (port == zero) {
        ServerPort = 80;
        s.SaveSettingStr(kCommunications, QStringLiteral("VMServerPort"), QStringLiteral("80"));
    } else if (const auto p = TextToWhole(port, 1, 65535)) {
        ServerPort = static_cast<int>(*p);
    } else {
        logIgnored(QStringLiteral("VMServerPort"), port, QString::number(ServerPort));
    }

    if (s.GetSettingStr(kSearching, QStringLiteral("DefaultToWaIndex"), zero) == zero) {
        DefaultToWaIndexFlag = zero;
        s.SaveSettingStr(kSearching, QStringLiteral("DefaultToWaIndex"), zero);
    } else {
        // Any other value is held as "1" without rewriting the file.
        DefaultToWaIndexFlag = QStringLiteral("1");
    }

    const QString headerText = QStringLiteral("--Enter a Name or Phrase to include on the 1st page--");
    // The "x" fallback tells a missing PrintHdr from an explicit "0", which the "0" fallback could
    // not.
    const QString absent = QStringLiteral("x");
    const QString printHdr = s.GetSettingStr(kSearching, QStringLiteral("PrintHdr"), absent);
    if (printHdr == absent) {
        PrintHdrFlag = zero;
        PrintHdrText = headerText;
        s.SaveSettingStr(kSearching, QStringLiteral("PrintHdr"), zero);
        s.SaveSettingStr(kSearching, QStringLiteral("PrintHdrVal"), headerText);
    } else {
        PrintHdrFlag = printHdr == zero ? zero : QStringLiteral("1");
        const QString value = s.GetSettingStr(kSearching, QStringLiteral("PrintHdrVal"), absent);
        // An empty header text is replaced and saved too.
        if (value == absent || value.isEmpty()) {
            PrintHdrText = headerText;
            s.SaveSettingStr(kSearching, QStringLiteral("PrintHdrVal"), headerText);
        } else {
            PrintHdrText = value;
        }
    }
    return true;
}

void LoadMainWindowOptions()
{
    // The main window reads through an object of its own that binds itself on its first read.
    CSetting settings;
    const QString zero = QStringLiteral("0");
    const QString absent = QStringLiteral("A");

    const QString alerts = settings.GetSettingStr(kCommunications, QStringLiteral("ShowAlerts"), absent);
    // A missing ShowAlerts is written as "0"; only exactly "1" enables, so "2" gives false.
    if (alerts == absent) {
        settings.SaveSettingStr(kCommunications, QStringLiteral("ShowAlerts"), zero);
        ShowAlerts = false;
    } else {
        ShowAlerts = alerts == QLatin1String("1");
    }

    // A missing BatchSearch gives false and is not written back.
    BatchSearchDefault =
        settings.GetSettingStr(kCommunications, QStringLiteral("BatchSearch"), absent) == QLatin1String("1");

    const QString title = settings.GetSettingStr(kGeneral, QStringLiteral("RNHeader"), zero);
    AppTitle = title == zero ? QStringLiteral("Vellamor") : title;

    const QString timeout = settings.GetSettingStr(kSearching, QStringLiteral("SearchTimeout"), zero);
    if (timeout == zero) {
        SearchTimeoutMins = kDefaultSearchTimeoutMins;
    } else if (const auto minutes = TextToWhole(timeout, -kAnyMinutes, kAnyMinutes)) {
        SearchTimeoutMins =
            static_cast<int>(std::clamp<qint64>(*minutes, kDefaultSearchTimeoutMins, kMaxSearchTimeoutMins));
        // Logged whenever the clamp changed the value: "600" gives 546, and "0.4" rounds to 0 and
        // gives 1.
        if (SearchTimeoutMins != *minutes)
            logIgnored(QStringLiteral("SearchTimeout"), timeout, QString::number(SearchTimeoutMins));
    } else {
        SearchTimeoutMins = kDefaultSearchTimeoutMins;
        logIgnored(QStringLiteral("SearchTimeout"), timeout, QString::number(SearchTimeoutMins));
    }

    const QString messages = settings.GetSettingStr(kSearching, QStringLiteral("SearchingMsgs"), zero);
    const auto count = TextToInt16(messages);
    // The exact "0" takes the default without a log line; "-2", "40000" or "x" take it with one.
    if (messages == zero) {
        MaxSearchingMsgs = kDefaultSearchingMsgs;
    } else if (count && *count > 0) {
        MaxSearchingMsgs = static_cast<int>(*count);
    } else {
        MaxSearchingMsgs = kDefaultSearchingMsgs;
        logIgnored(QStringLiteral("SearchingMsgs"), messages, QString::number(MaxSearchingMsgs));
    }
}

bool FolderExists(const QString &path)
{
    // An empty path is rejected before QFileInfo is asked.
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool ReportFolderExists(const QString &path)
{
    return FolderExists(path);
}

void EnsureFolder(const QString &path)
{
    if (FolderExists(path))
        return;
    // mkdir creates one level only, so a path whose parent is missing fails here; the folder is
    // made readable, writable and searchable by its owner only.
    if (!path.isEmpty() && QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return;
    // Returns after the message, so LoadOptions goes on and still saves the path it could not
    // create.
    LogAppInfo(QStringLiteral("EnsureFolder: cannot create the folder ") + path);
    const QString crlf = QStringLiteral("\r\n");
    Prompts::message(
        QStringLiteral("Error - Cannot create report folder.."),
        QStringLiteral(
            "Vellamor Error. Vellamor was not able to create a Reports Folder to save Document Images in. ") +
            crlf + crlf +
            QStringLiteral("You can still perform any search necessary, but you will NOT be able to download and "
                           "view any associated Court Documents (PDF's/TIFF's) until this is corrected.  ") +
            crlf + crlf +
            QStringLiteral("Vellamor is attempting to create a sub-folder in the same location as this application. "
                           "The folder name we attempted to create is named: ") +
            path +
            QStringLiteral(" Please contact your System Administator and have them check your security privileges "
                           "for creating and writing to this folder."),
        Prompts::Exclamation | Prompts::OkOnly);
}
