#pragma once

#include "app/Program.h"
#include "app/frmMain.h"
#include "core/Globals.h"
#include "net/Connection.h"
#include "platform/Prompts.h"
#include "support/TempProgramFolder.h"

#include <QList>

#include <gtest/gtest.h>

#include <memory>

// A main window in a scratch program folder, with scripted prompts, shortened timers and
// recorders in place of the login dialog, the session report and the end of the program.
class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.copyShipped(QStringLiteral("greenlt.bmp"));
        folder.copyShipped(QStringLiteral("redlt.bmp"));
        resetSession();
        Prompts::beginScript();
        Program::timings() = shortTimings();
        Program::installWindowHost();
        Program::services().showLoginDialog = [this] { ++loginOpened; };
        Program::services().showSessionReport = [this](bool modal) { reports << modal; };
        Program::services().endProgram = [this] { ++programEnded; };
        // The search form and the commands on other windows are not part of these tests.
        Program::services().installMainWindowCommands = {};
    }

    void TearDown() override
    {
        window.reset();
        MainForm = nullptr;
        EXPECT_TRUE(Prompts::unexpected().isEmpty())
            << "unexpected prompt: " << Prompts::unexpected().value(0).text.toStdString();
        Prompts::endScript();
        Program::resetServices();
        Program::timings() = Program::Timings{};
        resetSession();
    }

    static void resetSession()
    {
        LoggedIn = false;
        LoginInProgress = false;
        SearchInProgress = false;
        StopAllSearches = false;
        ServerConnected = false;
        ShowAlerts = false;
        AutoLogoutConfirmed = false;
        ConnectChosen = false;
        ClientAcctCode.clear();
        SocketClosed = false;
        SocketState = 0;
    }

    static Program::Timings shortTimings()
    {
        Program::Timings t;
        t.splashMs = 10;
        t.connectCheckMs = 60000; // tests run the check themselves
        t.exitTimerMs = 20;
        t.countdownTickMs = 10;
        t.autologoutWaitMs = 2000;
        return t;
    }

    // Creates the main window (its load reads options.ini, so write that first).
    frmMain &open()
    {
        window = std::make_unique<frmMain>();
        MainForm = window.get();
        return *window;
    }

    void writeOptions(const QByteArray &text) { folder.write(QStringLiteral("options.ini"), text); }

    QAction *item(const char *name) const { return window->action(QLatin1String(name)); }

    TempProgramFolder folder;
    std::unique_ptr<frmMain> window;
    int loginOpened{0};
    int programEnded{0};
    QList<bool> reports; // one entry per report shown: true when shown modally
};
