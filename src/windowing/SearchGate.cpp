/*
 * Gates a search behind two prompts to the user. One is each state's court disclaimer, kept in a
 * global flag so that after a Yes it is not asked again in this run. The other offers a login when
 * nobody is logged in. A shared helper fills the state's name into the one disclaimer text.
 */
#include "windowing/SearchGate.h"

#include "core/Globals.h"
#include "platform/Prompts.h"
#include "windowing/WindowHost.h"

namespace {

bool askDisclaimer(bool &accepted, const QString &title, const QString &stateWord, QWidget *parent)
{
    if (accepted)
        return true;
    const int answer = Prompts::message(
        title,
        QStringLiteral("Neither the court nor clerk makes any representation as to the accuracy and ") +
            QStringLiteral("completeness of the %1 Court data except for court purposes. ").arg(stateWord) +
            QStringLiteral("\r\n\r\nDo you want to continue?"),
        Prompts::YesNo | Prompts::Exclamation, parent);
    // Any answer but Yes stores false, so a refused disclaimer is asked again on the next search.
    accepted = answer == Prompts::Yes;
    return accepted;
}

} // namespace

bool DisplayWaCourtDisclaimer(QWidget *parent)
{
    return askDisclaimer(WaDisclaimerAccepted, QStringLiteral("Washington State Courts"), QStringLiteral("Washington"),
                         parent);
}

bool DisplayOrCourtDisclaimer(QWidget *parent)
{
    return askDisclaimer(OrDisclaimerAccepted, QStringLiteral("Oregon State Courts"), QStringLiteral("Oregon"), parent);
}

bool DisplayIdCourtDisclaimer(QWidget *parent)
{
    return askDisclaimer(IdDisclaimerAccepted, QStringLiteral("Idaho State Courts"), QStringLiteral("Idaho"), parent);
}

bool OfferLoginForSearch(QWidget *parent, const std::function<void()> &beforeLogin)
{
    if (LoggedIn)
        return true;
    const int answer =
        Prompts::message(QStringLiteral("Cannot Perform Search! Not Logged In to Vellamor"),
                         QStringLiteral("This Search Cannot be Started!\r\n\r\nThis is because you are not currently "
                                        "Logged-In to the Vellamor Server.\r\n\r\nDo you want to Login Now?"),
                         Prompts::YesNo | Prompts::Exclamation, parent);
    if (answer != Prompts::Yes)
        return false;
    // beforeLogin runs only after a Yes, ahead of the dialog opening.
    if (beforeLogin)
        beforeLogin();
    // The dialog is modeless: the user logs in there and starts the search again.
    WindowHost::openLoginDialog();
    // The dialog returns without waiting, so this reports LoggedIn as it stands just after
    // opening, not after the user finishes.
    return LoggedIn;
}
