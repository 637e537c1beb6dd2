// Saving a document through Tempfile.bin: owner-only, renamed whole over an older file, nothing
// left behind by a failure, nothing outside the Reports folder.

#include "documents/DocumentSpool.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Read and write for the owner only, with no execute bit.
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

class DocumentSpoolTest : public ::testing::Test
{
protected:
    // Each test starts with an empty Reports folder inside its own temporary program folder.
    void SetUp() override { ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Reports"))); }
    QString reports() const { return folder.file(QStringLiteral("Reports")); }
    // Hidden files are listed too, so a temporary file left behind would show up in the checks.
    QStringList files() const { return QDir(reports()).entryList(QDir::Files | QDir::Hidden); }

    TempProgramFolder folder;
};

TEST_F(DocumentSpoolTest, SavedDocumentReplacesAnOlderLongerOneWhole)
{
    folder.write(QStringLiteral("Reports/Doc.pdf"), QByteArray(5000, 'o'));
    // An older, longer Doc.pdf and a Tempfile.bin from an earlier run. The saved file must be
    // exactly the 12 new bytes, with no tail of the old 5000, and the stale temporary file must be
    // gone afterwards.
    folder.write(QStringLiteral("Reports/Tempfile.bin"), "left from an earlier run");
    DocumentSpool spool(reports());
    ASSERT_TRUE(spool.open());
    ASSERT_TRUE(spool.write("new ", 4));
    ASSERT_TRUE(spool.write("document", 8));
    EXPECT_EQ(spool.written(), 12);
    ASSERT_EQ(spool.save(QStringLiteral("Doc.pdf")), DocumentSpool::SaveResult::Saved);
    EXPECT_EQ(folder.read(QStringLiteral("Reports/Doc.pdf")), QByteArray("new document"));
    // 0x7077 keeps the owner, group and other bits and drops the current-user bits. The check
    // therefore demands read and write for the owner and nothing for group or others.
    EXPECT_EQ(QFileInfo(spool.path()).permissions() & 0x7077, OwnerOnly);
    EXPECT_EQ(files(), QStringList{QStringLiteral("Doc.pdf")});
}

TEST_F(DocumentSpoolTest, DiscardLeavesNothing)
{
    DocumentSpool spool(reports());
    ASSERT_TRUE(spool.open());
    // The temporary file is owner-only from the moment it is opened, before any byte is written.
    EXPECT_EQ(QFileInfo(spool.tempPath()).permissions() & 0x7077, OwnerOnly);
    spool.write("partial", 7);
    spool.discard();
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(DocumentSpoolTest, WriteProtectedDocumentIsLockedAndKept)
{
    folder.write(QStringLiteral("Reports/Doc.pdf"), "old");
    // A read-only target makes save() report Locked; the old content stays and the temporary file
    // is removed.
    QFile::setPermissions(folder.file(QStringLiteral("Reports/Doc.pdf")), QFileDevice::ReadOwner);
    DocumentSpool spool(reports());
    ASSERT_TRUE(spool.open());
    spool.write("new", 3);
    EXPECT_EQ(spool.save(QStringLiteral("Doc.pdf")), DocumentSpool::SaveResult::Locked);
    EXPECT_EQ(folder.read(QStringLiteral("Reports/Doc.pdf")), QByteArray("old"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("Doc.pdf")});
}

TEST_F(DocumentSpoolTest, NameThatLeavesTheFolderIsRefused)
{
    // A parent step, a subfolder, ".." alone and an empty name are all refused with NotInside.
    // Each round leaves Reports empty, and nothing appears in the program folder above it.
    for (const QString &name :
         {QStringLiteral("../Doc.pdf"), QStringLiteral("a/b.pdf"), QStringLiteral(".."), QString()}) {
        DocumentSpool spool(reports());
        ASSERT_TRUE(spool.open());
        spool.write("x", 1);
        EXPECT_EQ(spool.save(name), DocumentSpool::SaveResult::NotInside) << name.toStdString();
        EXPECT_TRUE(files().isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Doc.pdf"))));
}

TEST_F(DocumentSpoolTest, NoFolderNoTemporaryFile)
{
    // Opening in a folder that does not exist fails and leaves an error text.
    DocumentSpool spool(folder.file(QStringLiteral("Missing")));
    EXPECT_FALSE(spool.open());
    EXPECT_FALSE(spool.error().isEmpty());
}

} // namespace
