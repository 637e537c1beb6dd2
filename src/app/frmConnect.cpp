#include "app/frmConnect.h"

#include "core/Globals.h"
#include "platform/Prompts.h"

namespace frmConnect {

void Show(QWidget *parent)
{
    ConnectChosen = false;
    const int pressed = Prompts::choice(QStringLiteral("Connect to Vellamor"), QStringLiteral("Connect to Vellamor"),
                                        {QStringLiteral("Connect"), QStringLiteral("Work Offline")}, parent);
    ConnectChosen = pressed == 0;
}

} // namespace frmConnect
