#include "app/frmConnect.h"

#include "core/Globals.h"
#include "platform/Prompts.h"

namespace frmConnect {

namespace {
// Esc and the close box answer "Work Offline".
constexpr int kWorkOffline = 1;
} // namespace

void Show(QWidget *parent)
{
    ConnectChosen = false;
    const int pressed =
        Prompts::choice(QStringLiteral("Connect to Vellamor"), QStringLiteral("Connect to Vellamor"),
                        {QStringLiteral("Connect"), QStringLiteral("Work Offline")}, parent, kWorkOffline);
    ConnectChosen = pressed == 0;
}

} // namespace frmConnect
