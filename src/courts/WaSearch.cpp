/*
 * Holds the Washington search helpers the form uses: the fixed jurisdiction and county lists and
 * the combo entries built from them, loading of the county and case-type list files, SCOMIS
 * case-number formatting and check-digit arithmetic, case-type reading from a case number, and
 * adding the client accounting tag to a request line. The county list's order matters, since
 * GetWaCountyFromCode maps numbered codes to positions in it.
 */
#include "courts/WaSearch.h"

#include "core/Log.h"
#include "courts/ListFile.h"
#include "courts/RequestLines.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompts.h"

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Meaningful only after isDigit has passed.
int digit(QChar c)
{
    return c.unicode() - '0';
}

// The written form YY-T-NNNNN-C (or its first ten characters) with digits where digits belong.
bool hasScomisDigits(const QString &n)
{
    // Positions 2 and 4 must be hyphens; only the first ten characters are checked, so a trailing
    // "-C" is allowed but not needed.
    if (n.size() < 10 || n.at(2) != QLatin1Char('-') || n.at(4) != QLatin1Char('-'))
        return false;
    for (int i : {0, 1, 3, 5, 6, 7, 8, 9}) {
        if (!isDigit(n.at(i)))
            return false;
    }
    return true;
}

} // namespace

const QStringList &JurisdictionListEntries()
{
    static const QStringList entries{
        QStringLiteral("Washington State Superior Court"),
        QStringLiteral("Washington State District/Municipal Courts"),
        QStringLiteral("Oregon State Circuit/District Courts"),
        QStringLiteral("Idaho State District Courts"),
        QStringLiteral("U.S. Courts - Federal Bankruptcy Courts"),
    };
    return entries;
}

const QStringList &WaCountyNames()
{
    static const QStringList names{
        QStringLiteral("Adams"),     QStringLiteral("Asotin"),       QStringLiteral("Benton"),
        QStringLiteral("Chelan"),    QStringLiteral("Clallam"),      QStringLiteral("Clark"),
        QStringLiteral("Columbia"),  QStringLiteral("Cowlitz"),      QStringLiteral("Douglas"),
        QStringLiteral("Ferry"),     QStringLiteral("Franklin"),     QStringLiteral("Garfield"),
        QStringLiteral("Grant"),     QStringLiteral("Grays Harbor"), QStringLiteral("Island"),
        QStringLiteral("Jefferson"), QStringLiteral("King"),         QStringLiteral("Kitsap"),
        QStringLiteral("Kittitas"),  QStringLiteral("Klickitat"),    QStringLiteral("Lewis"),
        QStringLiteral("Lincoln"),   QStringLiteral("Mason"),        QStringLiteral("Okanogan"),
        QStringLiteral("Pacific"),   QStringLiteral("Pend Oreille"), QStringLiteral("Pierce"),
        QStringLiteral("San Juan"),  QStringLiteral("Skagit"),       QStringLiteral("Skamania"),
        QStringLiteral("Snohomish"), QStringLiteral("Spokane"),      QStringLiteral("Stevens"),
        QStringLiteral("Thurston"),  QStringLiteral("Wahkiakum"),    QStringLiteral("Walla Walla"),
        QStringLiteral("Whatcom"),   QStringLiteral("Whitman"),      QStringLiteral("Yakima"),
    };
    return names;
}

QString GetWaCountyFromCode(const QString &code)
{
    const QString c = code.toLower();
    const QStringList &names = WaCountyNames();
    // Codes run from "s01" to "s39" in list order, "s1" to "s9" are also accepted, and letter case
    // is ignored: "S05" gives names.at(4), Clallam.
    for (int n = 1; n <= names.size(); ++n) {
        if (c == QStringLiteral("s%1").arg(n, 2, 10, QLatin1Char('0')))
            return names.at(n - 1);
        if (n <= 9 && c == QStringLiteral("s%1").arg(n))
            return names.at(n - 1);
    }
    return {};
}

QStringList WaCountyListEntries(bool statewide)
{
    if (statewide)
        return {StatewideEntry};
    return WaCountyNames();
}

QStringList WaCountyComboEntries()
{
    return QStringList{NoSelectionEntry} + WaCountyNames();
}

QStringList DiscisCountyComboEntries(int searchScope, int searchTypeIndex)
{
    QStringList entries;
    // Scopes 6 and 5 put the statewide entries ahead of the counties for the type indexes tested;
    // any other scope or type yields the counties alone.
    if (searchScope == 6) {
        if (searchTypeIndex == 0 || searchTypeIndex == 1)
            entries << AllCountiesStatewideEntry << AddressDefsOnlyEntry;
        if (searchTypeIndex == 2)
            entries << AllCountiesStatewideEntry;
    } else if (searchScope == 5) {
        if (searchTypeIndex >= 0 && searchTypeIndex <= 2)
            entries << AllCountiesStatewideEntry;
    }
    return entries + WaCountyNames();
}

int LoadWaCountiesFromFile()
{
    return ListFile::loadInto(QStringLiteral("wactylst.txt"), &WaCountyList);
}

int LoadWaCaseTypesFromFile()
{
    return ListFile::loadInto(QStringLiteral("WaSCases.txt"), &WaCaseTypeList);
}

std::optional<int> LoadStateCounties(const QString &stateKey)
{
    const QString key = stateKey.toLower();
    // Only "wa" or "wa." (any case) loads; other states return nothing without a message.
    if (key != QStringLiteral("wa") && key != QStringLiteral("wa."))
        return std::nullopt;
    const int count = LoadWaCountiesFromFile();
    // A file that loads no county counts as a failure and shows an error message.
    if (count > 0)
        return count;
    Prompts::message(QStringLiteral("Vellamor"), QStringLiteral("Error Loading WA Counties From File."),
                     Prompts::OkOnly);
    return std::nullopt;
}

bool FormatScomisCaseNumber(QString &caseNumber)
{
    QString n = caseNumber;
    n.remove(QLatin1Char('-'));
    // Hyphens are ignored wherever they stand, so "05-2-01234-5" and "052012345" both pass and
    // become "05-2-01234-5"; anything other than nine digits leaves caseNumber as it was.
    if (n.size() != 9)
        return false;
    for (const QChar c : n) {
        if (!isDigit(c))
            return false;
    }
    caseNumber = n.left(2) + QLatin1Char('-') + n.at(2) + QLatin1Char('-') + n.mid(3, 5) + QLatin1Char('-') + n.at(8);
    return true;
}

QString FormatScomisCaseNumberText(const QString &caseNumber)
{
    QString n = caseNumber;
    // A number that cannot be formatted is returned as given.
    FormatScomisCaseNumber(n);
    return n;
}

QString ComputeScomisCheckDigit(const QString &countyCode, const QString &caseNumber)
{
    // Only the first and last characters of the county code are read, so a one-character code
    // counts twice.
    if (countyCode.size() < 1 || !isDigit(countyCode.front()) || !isDigit(countyCode.back()) ||
        !hasScomisDigits(caseNumber))
        return {};
    const int k1 = digit(countyCode.front());
    const int k2 = digit(countyCode.back());
    const QString &n = caseNumber;
    const int y1 = digit(n.at(0));
    const int y2 = digit(n.at(1));
    const int t = digit(n.at(3));
    // Worked through for county "17" and "05-2-01234": 7·2 + 6·(0+3) + 5·(1+1) + 4·(2+7) + 3·(3+0)
    // + 2·(4+5) = 105.
    const int sum = 7 * (t + 0) + 6 * (digit(n.at(5)) + 3) + 5 * (digit(n.at(6)) + k1) + 4 * (digit(n.at(7)) + k2) +
                    3 * (digit(n.at(8)) + y1) + 2 * (digit(n.at(9)) + y2);
    // 105 % 11 is 6 and 11 − 6 gives "5"; a remainder of 0 gives 11 % 10, "1", and a remainder of
    // 1 gives "0".
    return QString::number((11 - sum % 11) % 10);
}

QString GetWaCountyCheckCode(const QString &county)
{
    const IniFile ini(ProgramFolder::filePath(QStringLiteral("waCtyCds.ini")));
    // Reads section Cty2Code of waCtyCds.ini, keyed by county name, with "0" as the fallback
    // passed to the read.
    return ini.readString(QStringLiteral("Cty2Code"), county, QStringLiteral("0"));
}

QString GetCaseTypeFromCaseNumber(QString &caseNumber, const QString &state)
{
    // The caller's caseNumber is rewritten: trimmed and upper-cased, and for Washington also
    // stripped of hyphens.
    caseNumber = caseNumber.trimmed().toUpper();
    const QString st = state.left(2).toUpper();
    if (st == QStringLiteral("WA")) {
        caseNumber.remove(QLatin1Char('-'));
        if (caseNumber.size() < 3)
            return {};
        // The third digit of the hyphen-free number picks the type: "05-2-01234-5" gives '2',
        // Civil; 5, 6 and 7 all read Sealed, and any other character gives an empty text.
        switch (caseNumber.at(2).unicode()) {
        case '1':
            return QStringLiteral("Criminal");
        case '2':
            return QStringLiteral("Civil");
        case '3':
            return QStringLiteral("Domestic");
        case '4':
            return QStringLiteral("Probate");
        case '5':
        case '6':
        case '7':
            return QStringLiteral("Sealed");
        case '8':
            return QStringLiteral("Juvenile Offender");
        case '9':
            return QStringLiteral("Judgment");
        default:
            return {};
        }
    }
    if (st == QStringLiteral("ID")) {
        QString type;
        // Checked in turn with the later match winning, so a number holding both "CR-" and "CV-"
        // reads Civil.
        if (caseNumber.contains(QStringLiteral("JV-"), Qt::CaseInsensitive))
            type = QStringLiteral("Juvenile");
        if (caseNumber.contains(QStringLiteral("CR-"), Qt::CaseInsensitive))
            type = QStringLiteral("Criminal");
        if (caseNumber.contains(QStringLiteral("CV-"), Qt::CaseInsensitive))
            type = QStringLiteral("Civil");
        return type;
    }
    return {};
}

QString MakeClientCodeTag(const QString &code)
{
    // The code is trimmed; IsValidClientCode refuses a code holding "^" before it reaches this
    // tag.
    return QStringLiteral("^^CAC:") + code.trimmed() + QStringLiteral("^^");
}

bool IsValidClientCode(const QString &code)
{
    return IsSafeRequestField(code);
}

std::optional<QString> AddClientCodeToRequest(const QString &requestLine, const QString &code)
{
    // A blank request comes back unchanged before the code is checked.
    if (requestLine.trimmed().isEmpty())
        return requestLine;
    if (!IsValidClientCode(code)) {
        LogAppInfo(
            QStringLiteral("Client accounting code refused: it holds a character that cannot go into a request."));
        return std::nullopt;
    }
    const QString line = requestLine.trimmed();
    // The tag goes in front of the trimmed line's last character: "ABC~" with code " 42 " becomes
    // "ABC^^CAC:42^^~"; blanks around the request are dropped.
    return line.left(line.size() - 1) + MakeClientCodeTag(code) + line.back();
}

std::optional<QString> RequestWithClientCode(const QString &request, const QString &code)
{
    // An empty code returns the request untouched, with no tag and no check.
    if (code.isEmpty())
        return request;
    return AddClientCodeToRequest(request, code);
}
