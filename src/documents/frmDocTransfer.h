#pragma once

#include "documents/DocumentTransfer.h"
#include "windowing/ConnectionTurn.h"
#include "windowing/WindowCloseRules.h"

#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The download window: one per court document asked for from a case window's Documents tab.
// It waits for its turn on the connection, fetches the document (DocumentTransfer), reports a
// failure in a box, and closes itself once the transfer has returned. It shows the case, county,
// description, page count, file type, progress and a status line, and offers Stop.
//
// The opener writes the hidden inputs and the labels (OpenDocumentDownload does all of it). The
// request key, the status line (it blinks while the window waits), the turn timer (every
// 1500 ms) and the flag of a running transfer are the window's turn (ConnectionTurn); the
// window's requests carry no client accounting code.
class frmDocTransfer final : public QWidget, public ConnectionTurn, private DocumentTransferView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmDocTransfer)

public:
    // Builds the window and runs its load: the turn timer and the blink start.
    explicit frmDocTransfer(QWidget *parent = nullptr);
    ~frmDocTransfer() override;

    // --- Written by the opener -----------------------------------------------------------------
    QString txtDocRetrievalString; // the Documents-tab line holding "RETRIEVEDOC="
    QString txtPageQty;            // the page count as text

    // --- Shown ---------------------------------------------------------------------------------
    QLabel *Label1{nullptr};             // waiting text, or the large-document note
    QPushButton *cmdStop{nullptr};       // "Stop This Search Now .."
    QLabel *lblCaseNo{nullptr};          // "Case #: " + case number
    QLabel *lblCounty{nullptr};          // "County: " + county
    QLabel *lblDocDescription{nullptr};  // "Description: " + description
    QLabel *lblPageCount{nullptr};       // "Page Count: " + page count
    QLabel *lblFileType{nullptr};        // "File Type: " + type
    QLabel *lblProgress{nullptr};        // "  Progress: (n%)"
    QProgressBar *ProgressBar1{nullptr}; // 1 to 100
    QLabel *Label2{nullptr};             // the tip on the Reports folder
    QTimer tmrBlink;                     // blinks lblStatus, every 1000 ms

    // --- Public members ------------------------------------------------------------------------
    // Stops the window's search: Stop disabled, the red stopped status, and the server asked to
    // stop when the transfer runs (the transfer then goes on to the end of its reply). Always true.
    bool StopActiveSearch();

    // --- Handlers ------------------------------------------------------------------------------
    void Timer1_Timer();
    void tmrBlink_Timer();
    void cmdStop_Click();
    // Asks the window to close (the close box, the main window); returns whether it closed or
    // will close once its transfer has returned.
    bool requestClose(int unloadMode = WindowCloseRules::FormControlMenu);

    // --- Reading the window --------------------------------------------------------------------
    // Whether the window's transfer is on the stack now.
    bool retrieving() const { return IsSearching; }
    bool closed() const { return m_closed; }
    DocumentTransfer &transfer() { return m_transfer; }
    // Shows the window in the main window's area when there is one, at its fixed size.
    void showWindow();

signals:
    // Each text the status line is given, in order (what the user reads, also while it blinks).
    void statusShown(const QString &text);
    // Each value the progress bar is given.
    void progressShown(int percent);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    // The window's request loop: fetches the document, reports a failure in a box, gives the
    // turn back and closes the window.
    void retrieveDocument();
    void buildWindow();
    void InitProgressBar();
    bool StopPendingSearch();
    void StopCurrentSearch();
    // The close check: a close during the transfer cancels it and waits for it to return.
    bool Form_QueryUnload();
    void showStopped(const QString &text);
    void setStatusText(const QString &text);

    // DocumentTransferView
    void showStatus(const QString &text) override;
    QString statusText() const override;
    void showFileType(const QString &text) override;
    void showProgress(int percent) override;
    void showLargeDocumentNote() override;
    void stopBlinking() override;

    DocumentTransfer m_transfer;
    bool m_closed{false};
    bool m_closeAfterTransfer{false};
};

// Opens the download window for one retrievable row of a case window's Documents tab, as the
// case window's double-click does: the line (whole, "RETRIEVEDOC=" included), the case number,
// the county name, the row's description and its page count (the grid column
// DocumentNames::PageCountColumn gives). The window's key joins the request queue, an earlier
// stop of all searches is undone, the window is shown without waiting, and it takes its turn on
// its own. No client accounting code is passed.
frmDocTransfer *OpenDocumentDownload(const QString &retrievalString, const QString &caseNumber,
                                     const QString &countyName, const QString &description, const QString &pageCount);
