#include "platform/ProgramFolder.h"
#include "platform/SecretStore.h"

#include <QApplication>

#include <gtest/gtest.h>

// Every test program runs with a QApplication (offscreen under CTest) so that widgets,
// timers and sockets work as in the program.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Tests never reach the desktop keyring: secrets live in memory for the run.
    SecretStore::useMemoryStore();
    // The shipped files come from the source tree, not from next to the test program.
    ProgramFolder::setShippedDataFolder(QStringLiteral(VELLAMOR_DATA_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
