#pragma once

#include "core/Globals.h"

// Clears what a login leaves in the session: the login and reading flags, the messages, the
// pending setting, the credentials and the session's times.
inline void resetLoginSession()
{
    LoggedIn = LoginInProgress = ReadingSystemMessage = ReadingSystemParams = QuickReplyWait = false;
    StopAllSearches = SendBusy = false;
    AcctCodeRequired = false;
    PrivateMessages.clear();
    SystemMessage.clear();
    PendingIniSetting.clear();
    CurrentUserName.clear();
    CurrentPassword.clear();
    LoggedInUserName.clear();
    SessionLoginTime = 0;
    SearchTimeoutMins = 1;
}
