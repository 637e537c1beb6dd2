#pragma once

// A live name search as the benchmarks run it: the request line of a search whose reply holds a
// given number of rows, that reply's bytes as the test server sends them, and a real name results
// window (offscreen) set up to run the search at its turn timer's first tick.

#include "core/Globals.h"
#include "core/RequestKey.h"
#include "core/frmQueue.h"
#include "platform/Codepage.h"
#include "results/frmNameSearchResults.h"
#include "testserver/NameSearchRecords.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace bench {

inline QString nameSearchRequest(int rows)
{
    const QString sep(Codepage::FieldSeparator);
    return QStringLiteral("WASUP") + sep + QStringLiteral("SEARCH") + sep + QStringLiteral("BENCH%1").arg(rows) + sep +
           QStringLiteral("JOHN") + sep + sep + sep + QStringLiteral("King,") + sep + QStringLiteral("Civil,") + sep +
           sep + sep;
}

inline QByteArray nameSearchReply(int rows)
{
    QByteArray bytes;
    bytes.reserve(qsizetype{rows} * 100);
    bytes += "|SEARCHING~King|";
    for (const QString &line : NameSearchRecords::liveRows(QStringLiteral("BENCH"), QStringLiteral("King"), rows))
        bytes += '|' + Codepage::fromUnicode(line) + '|';
    bytes += "|EOF~|";
    return bytes;
}

// A shown window holding the search of nameSearchRequest(rows), its key in the request queue;
// starting its Timer1 sends the request at the first tick.
inline std::unique_ptr<frmNameSearchResults> nameSearchWindow(int rows)
{
    auto w = std::make_unique<frmNameSearchResults>();
    w->lblState = QStringLiteral("WA");
    w->lboxQueue = QStringList{nameSearchRequest(rows)};
    w->txtMasterKey = MakeRequestKey();
    QueueForm().FIFO.append(w->txtMasterKey);
    w->Timer1.setInterval(0);
    w->show();
    return w;
}

// Whether the window's search has ended and its list is complete.
inline bool nameSearchDone(const frmNameSearchResults &w)
{
    return !w.loopRunning() && w.cmdSearchResults[2]->isEnabled();
}

inline bool nameSearchComplete(const frmNameSearchResults &w, int rows)
{
    return w.rowCount() == rows &&
           w.lblStatus->text() == QStringLiteral("Search Complete: %1 Cases Retrieved.").arg(rows);
}

} // namespace bench
