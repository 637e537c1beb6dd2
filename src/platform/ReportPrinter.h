#pragma once

#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;
class ReportDocument;
struct ReportPage;

// Puts a laid-out ReportDocument on paper: the print-preview dialog from which the user prints,
// a printer chosen in the print dialog, or a PDF file. Pages are painted at their twips
// positions from the paper's corner (the document's margins are already in the layout).
namespace ReportPrinter {

// Paints one page with the painter of a device of the given resolution (dots per inch).
void paintPage(QPainter *painter, const ReportPage &page, double dotsPerInch);

// Sets the printer up for the document's first page and paints every page; returns false when
// the printer cannot be painted on.
bool paint(const ReportDocument &document, QPrinter *printer);

// Writes the document as a PDF file (created owner-only); returns whether it was written.
bool writePdf(const ReportDocument &document, const QString &path);

// Asks for a printer (Prompts::printDialog) and prints; returns false when cancelled or failed.
bool printWithDialog(const ReportDocument &document, QWidget *parent = nullptr);

// Shows the print-preview dialog (run through Prompts::exec), from which the user prints.
void showPreview(const ReportDocument &document, QWidget *parent = nullptr);

// Tests: a recorder that receives each document shown in place of the dialog; an empty
// function goes back to the dialog.
using PreviewRecorder = std::function<void(const ReportDocument &)>;
void setPreviewRecorder(PreviewRecorder recorder);

} // namespace ReportPrinter
