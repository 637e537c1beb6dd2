/*
 * Turns a send result and the connection state into the texts a tab fetch reports. sendFailure
 * checks connectionLost before the numeric codes, so any nonzero result on a closed connection
 * reads as not connected, and connectionLostLine builds the log line of a reply that was cut off.
 */
#include "casedetails/FetchFailures.h"

#include "net/Connection.h"

namespace FetchFailures {

QString sendFailure(int sendResult)
{
    // A connection closed while the request was being handed over leaves the send incomplete.
    if (sendResult != 0 && connectionLost())
        return QStringLiteral("Not Connected to the Vellamor Server.");
    switch (sendResult) {
    case -1:
        return QStringLiteral("Not Connected to the Vellamor Server.");
    case 1:
        return QStringLiteral("The Request Was Not Sent Within 30 Seconds.");
    case 2:
        return QStringLiteral("An Earlier Request Was Still Being Sent.");
    default:
        break;
    }
    // Zero, and any code not listed above, give an empty description.
    return QString();
}

bool connectionLost()
{
    return !ConnectionIsOpen();
}

QString connectionLostLine(const QString &tabWord, const QString &request)
{
    return tabWord +
           QStringLiteral(" Search: Connection to the Vellamor Server Lost While Waiting for the Reply. "
                          "Request: ") +
           request;
}

} // namespace FetchFailures
