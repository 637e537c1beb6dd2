#include "platform/UserStore.h"
#include "support/TempProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A umask that leaves new files readable by everyone, as most desktops set it, for the life of
// the object.
class OpenUmask final
{
public:
    OpenUmask() : m_old(::umask(022)) {}
    ~OpenUmask() { ::umask(m_old); }
    OpenUmask(const OpenUmask &) = delete;
    OpenUmask &operator=(const OpenUmask &) = delete;

private:
    mode_t m_old;
};

constexpr QFile::Permissions Others =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

} // namespace

TEST(UserStore, TheStoreInTheProgramFolderIsOwnerOnlyWhetherNewOrOlder)
{
    const OpenUmask umask;
    TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("user-settings.ini"));

    // A new store.
    UserStore::write(QStringLiteral("Settings"), QStringLiteral("MainLeft"), QStringLiteral("120"));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFile::permissions(path) & Others, QFile::Permissions());
    EXPECT_TRUE(QFile::permissions(path).testFlag(QFile::ReadOwner));
    EXPECT_TRUE(QFile::permissions(path).testFlag(QFile::WriteOwner));
    EXPECT_EQ(UserStore::read(QStringLiteral("Settings"), QStringLiteral("MainLeft"), QString()),
              QStringLiteral("120"));

    // A store an earlier version left readable by others keeps its keys and is made owner-only.
    ASSERT_TRUE(
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    UserStore::write(QStringLiteral("Settings"), QStringLiteral("MainTop"), QStringLiteral("40"));
    EXPECT_EQ(QFile::permissions(path) & Others, QFile::Permissions());
    EXPECT_EQ(UserStore::read(QStringLiteral("Settings"), QStringLiteral("MainLeft"), QString()),
              QStringLiteral("120"));
    EXPECT_EQ(UserStore::read(QStringLiteral("Settings"), QStringLiteral("MainTop"), QString()), QStringLiteral("40"));
}
