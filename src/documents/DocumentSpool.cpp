/*
 * Spools a document body into a temporary file in the reports folder and later moves it under its
 * final name. open() resets the state and creates the temporary file anew, write() appends to it
 * and counts the bytes, and save() closes it, checks the target, then renames it into place.
 * discard() closes and deletes the temporary file, and every failing path of save() calls it.
 */
#include "documents/DocumentSpool.h"

#include "reports/ReportFileName.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Owner read and write only, with no execute bit, for both the temporary and the saved file.
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

DocumentSpool::DocumentSpool(QString reportsFolder) : m_folder{std::move(reportsFolder)}
{
}

DocumentSpool::~DocumentSpool()
{
    // Only a file still open is removed here; after save() has closed it, nothing is deleted.
    if (m_file.isOpen())
        discard();
}

QString DocumentSpool::tempPath() const
{
    return QDir(m_folder).filePath(TempFileName());
}

bool DocumentSpool::open()
{
    m_path.clear();
    m_error.clear();
    m_written = 0;
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(tempPath());
    // NewOnly refuses an existing file, so a leftover temporary file is removed first; if that
    // fails, open() fails with the error.
    if (m_file.exists() && !m_file.remove()) {
        m_error = m_file.errorString();
        return false;
    }
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

bool DocumentSpool::write(const char *data, qsizetype size)
{
    if (!m_file.isOpen())
        return false;
    // A short write counts as a failure, so m_written only grows by chunks written whole.
    if (m_file.write(data, size) != size) {
        m_error = m_file.errorString();
        return false;
    }
    m_written += size;
    return true;
}

DocumentSpool::SaveResult DocumentSpool::save(const QString &fileName)
{
    if (m_file.isOpen()) {
        const bool flushed = m_file.flush();
        m_file.close();
        // A failed flush or close can leave the temporary file incomplete, so it is dropped
        // instead of saved.
        if (!flushed || m_file.error() != QFileDevice::NoError) {
            m_error = m_file.errorString();
            discard();
            return SaveResult::Failed;
        }
    }
    const std::optional<QString> target = ReportFileName::pathInFolder(m_folder, fileName);
    if (!target) {
        discard();
        return SaveResult::NotInside;
    }
    const QFileInfo existing(*target);
    // An existing target that is not a regular file or lacks owner write permission is left as it
    // is and reported Locked.
    if (existing.exists() &&
        (!existing.isFile() || !existing.isWritable() || !existing.permissions().testFlag(QFileDevice::WriteOwner))) {
        discard();
        return SaveResult::Locked;
    }
    // rename() replaces an existing file in one step: the old file's bytes never mix with the new.
    if (std::rename(QFile::encodeName(m_file.fileName()).constData(), QFile::encodeName(*target).constData()) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        discard();
        return SaveResult::Failed;
    }
    // The result is not checked: a failure here does not turn Saved into a failure.
    QFile::setPermissions(*target, OwnerOnly);
    m_path = *target;
    return SaveResult::Saved;
}

void DocumentSpool::discard()
{
    if (m_file.isOpen())
        m_file.close();
    // If open() never set a name, there is nothing to remove.
    if (!m_file.fileName().isEmpty())
        QFile::remove(m_file.fileName());
}
