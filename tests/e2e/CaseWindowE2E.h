#pragma once

// A case window as a results row leaves it, for the case window's end-to-end tests: the court,
// number, county and header filled in, a bankruptcy case's summary queued, and a request key
// taking its turn. The caller sets its timers and shows it.

#include "casedetails/SummaryReply.h"
#include "casedetails/frmCaseDetails.h"
#include "core/RequestKey.h"
#include "windowing/RequestTurn.h"

#include <QLabel>

inline frmCaseDetails *newQueuedCaseWindow(const QString &state, const QString &number, const QString &county)
{
    auto *w = new frmCaseDetails;
    w->lblState = state;
    w->txtCaseNumber = number;
    w->txtCountyName = county;
    w->lblCaseDetailsHdr->setText(QStringLiteral("Case Details (") + number + QLatin1Char(')'));
    if (SummaryReply::isBankruptcyState(state)) {
        w->txtCountyName = QStringLiteral("U.S. Courts");
        w->lboxTabReqQueue = QStringList{QStringLiteral("BKRPT~SUMMARY~") + number + QStringLiteral("~WAW~")};
    }
    w->txtMasterKey = MakeRequestKey();
    RequestTurn::join(w->txtMasterKey);
    return w;
}
