#include "casedetails/DocumentsGrid.h"

#include "casedetails/CaseGrid.h"
#include "casedetails/GridLayoutLines.h"
#include "core/Log.h"
#include "documents/DocumentNames.h"

namespace DocumentsGrid {

namespace {

const QString kBr = QStringLiteral("<BR>");

// Logs a line of the grid's set-up: held with the lines of the reading that called it, or at once.
void logLine(HeldLogLines *held, const QString &text)
{
    if (held != nullptr)
        *held << text;
    else
        LogAppInfo(text);
}

// The columns of the documents grid: the fallback count from line 3, then the COLDEF line 2.
void layOut(CaseGrid &grid, const QStringList &lines, HeldLogLines *log)
{
    const int fallback =
        qBound(1, GridLayoutLines::GetFieldCount(lines.at(3), QStringLiteral("~")) - 1, GridLayoutLines::MaxColumns);
    const GridLayoutLines::ColDefResult colDef = GridLayoutLines::parseColDefByKind(lines.at(2));
    // The COLDEF columns are used only when they parse with at least one column. Otherwise the
    // fallback count applies, and an error is logged unless the parse reports the line as
    // rejected.
    if (colDef.result.ok() && colDef.result.columns->count() > 0) {
        grid.applyColumns(*colDef.result.columns);
    } else {
        grid.setCols(fallback);
        if (!colDef.rejected)
            logLine(log, QStringLiteral("Error *** frmCaseDetails::InitDocGrid(): Error: ") + colDef.result.error);
    }
}

} // namespace

DocumentRows parseDocumentLine(const QString &line, int columns)
{
    DocumentRows out;
    // A grid without columns gives no rows at all.
    if (columns <= 0)
        return out;
    const QString trimmed = line.trimmed();
    // The line's last character is taken as its separator, so "a|b|c|" splits into "a", "b", "c"
    // and a trailing empty field.
    const QStringList fields = trimmed.isEmpty() ? QStringList{} : trimmed.split(trimmed.back());
    // A first field holding the retrieve marker, in any case, marks the document retrievable and
    // is skipped, so the cells start at field 1.
    out.retrievable = !fields.isEmpty() && fields.first().contains(RetrieveMarker, Qt::CaseInsensitive);
    const int offset = out.retrievable ? 1 : 0;
    out.rows << QStringList(columns, QString());
    for (int j = 0; j < columns; ++j) {
        // Too few fields end the row early; the cells already filled stay, and the line is marked
        // incomplete.
        if (j + offset >= fields.size()) {
            out.complete = false;
            break;
        }
        const QString &f = fields.at(j + offset);
        if (f.contains(kBr)) {
            // Pieces split at "<BR>" go down the rows in the same column, with rows added as
            // needed, and at most MaxReplyLines pieces are kept.
            const QStringList pieces = f.split(kBr);
            for (int k = 0; k < pieces.size() && k < GridLayoutLines::MaxReplyLines; ++k) {
                while (out.rows.size() <= k)
                    out.rows << QStringList(columns, QString());
                out.rows[k][j] = pieces.at(k);
            }
        } else {
            // Column 3 of a document that cannot be retrieved gets " (Unavail.)", but only when
            // that field has no "<BR>".
            out.rows[0][j] = (!out.retrievable && j == 3) ? f + QStringLiteral(" (Unavail.)") : f;
        }
    }
    return out;
}

bool initDocGrid(CaseGrid &grid, const QStringList &lines, HeldLogLines *log)
{
    // Fewer than four lines leave no COLDEF or fallback line for layOut to read.
    if (lines.size() < 4) {
        logLine(log, QStringLiteral("Error *** frmCaseDetails::InitDocGrid(): Error: "));
        return false;
    }
    grid.clearGrid();
    grid.startFromHeader();
    layOut(grid, lines, log);
    return true;
}

bool addDocumentLine(CaseGrid &grid, const QString &line, HeldLogLines *log)
{
    const DocumentRows doc = parseDocumentLine(line, grid.cols());
    // The check runs before anything is added, so a line that would pass the row limit adds no
    // rows at all.
    if (grid.rows() + doc.rows.size() > GridLayoutLines::MaxReplyLines + 1) {
        logLine(log, QStringLiteral("Error *** frmCaseDetails::GridDocumentsAddResponse(): Error: ") +
                         QStringLiteral("more than %1 rows").arg(GridLayoutLines::MaxReplyLines));
        return false;
    }
    // Every line starts on a row of its own, after the rows of the line before.
    const int first = grid.rows();
    grid.setRows(first + static_cast<int>(doc.rows.size()));
    for (int k = 0; k < doc.rows.size(); ++k)
        grid.setRowTexts(first + k, doc.rows.at(k));
    // An incomplete line keeps the rows it added but gets no stored line.
    if (!doc.complete) {
        logLine(log, QStringLiteral("Error *** frmCaseDetails::GridDocumentsAddResponse(): Error: ") +
                         QStringLiteral("the line has fewer fields than the grid has columns"));
        return false;
    }
    // Only the first row of a line's group holds the raw line; its "<BR>" continuation rows hold
    // none.
    grid.setRowData(first, line);
    return true;
}

void fillDocumentsGrid(CaseGrid &grid, const QStringList &lines)
{
    grid.clearGrid();
    if (lines.size() < 5) {
        const NoDocuments none = noDocumentsMessage(lines.value(0), false);
        grid.showMessage(none.messages);
        LogAppInfo(none.logText);
        return;
    }
    grid.setUpdatesEnabled(false);
    grid.startFromHeader();
    layOut(grid, lines, nullptr);
    // Document lines are read up to index MaxReplyLines, and a line that fails does not stop the
    // ones after it.
    const int last = qMin(static_cast<int>(lines.size()), GridLayoutLines::MaxReplyLines);
    for (int i = 4; i < last; ++i)
        addDocumentLine(grid, lines.at(i));
    grid.formatGrid(false);
    grid.fitRowHeights();
    grid.setUpdatesEnabled(true);
}

NoDocuments noDocumentsMessage(const QString &firstLine, bool withJudgmentText)
{
    // The texts are tested in this order, the first match wins, and a line matching none gives the
    // default message.
    if (firstLine.contains(QStringLiteral("Court Documents N/A"), Qt::CaseInsensitive))
        return {{QStringLiteral("Documents are not available at this time. Please try again later.")},
                QStringLiteral("Documents are not available at this time. Please try again later: ")};
    if (firstLine.contains(QStringLiteral("Documents n/a for:"), Qt::CaseInsensitive))
        return {{QStringLiteral("Document Images Are Not Available From This County.")},
                QStringLiteral("Document Images Are Not Available From This County: ")};
    if (withJudgmentText &&
        firstLine.contains(QStringLiteral("Documents for this Judgment are available by searching its associated case"),
                           Qt::CaseInsensitive))
        return {
            {QStringLiteral("Documents for this Judgment may be available by searching its associated case number."),
             QStringLiteral("The Summary Tab contains the associated case number for this judgment."),
             QStringLiteral("Tip: Double-Clicking on the associated case number entry will start a new search.")},
            QStringLiteral("No Document Images Found For This Judgment Search: ")};
    return {{QStringLiteral("No Document Images Available For This Case.")},
            QStringLiteral("No Document Images Found For This Particular Case: ")};
}

QString documentLineOfRow(const CaseGrid &grid, int row)
{
    return grid.rowData(row).toString();
}

std::optional<QString> documentRequest(const QString &line)
{
    // The marker is checked with case here, unlike in parseDocumentLine, and the request must
    // start with "WASUPDOC" after trimming.
    if (!line.contains(RetrieveMarker))
        return std::nullopt;
    const std::optional<QString> request = DocumentNames::DocumentRequest(line);
    if (!request || !request->trimmed().startsWith(QStringLiteral("WASUPDOC")))
        return std::nullopt;
    return request->trimmed();
}

} // namespace DocumentsGrid
