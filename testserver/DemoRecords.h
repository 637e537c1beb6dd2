#pragma once

#include "testserver/ServerScript.h"

#include <QList>

// The server's built-in made-up records: the replies the demo program gives, as rows of its
// script. Adding a request kind is adding rows here.
namespace DemoRecords {

// The demo user's name and password.
inline constexpr char16_t UserName[] = u"demo";
inline constexpr char16_t Password[] = u"demo";

// The [General] InactivityTimeOut the server pushes at login (GETINIVAL), in minutes.
inline constexpr int InactivityTimeOutMinutes = 4;
// The idle time after which a connection gets the keep-alive probe.
inline constexpr int IdleProbeIntervalMs = 30000;

QList<ScriptRule> rules();

} // namespace DemoRecords
