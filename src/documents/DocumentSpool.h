#pragma once

#include <QFile>
#include <QString>

// The document on its way to the Reports folder: the body goes into the temporary file
// Tempfile.bin as it arrives (nothing of it is held in memory), and only a complete document is
// renamed to its final name, replacing an older file of that name whole. Every file is
// owner-only and never executable; a failed transfer leaves no document behind.
class DocumentSpool final
{
public:
    enum class SaveResult {
        Saved,
        Locked,    // the final file exists and may not be written (write-protected)
        NotInside, // the name would leave the Reports folder
        Failed,    // the rename or the temporary file failed (see error())
    };

    explicit DocumentSpool(QString reportsFolder);
    ~DocumentSpool();
    DocumentSpool(const DocumentSpool &) = delete;
    DocumentSpool &operator=(const DocumentSpool &) = delete;

    static QString TempFileName() { return QStringLiteral("Tempfile.bin"); }

    // Removes an earlier Tempfile.bin and creates it anew, owner-only. The folder must exist.
    bool open();
    bool write(const char *data, qsizetype size);
    qint64 written() const { return m_written; }
    // Closes the temporary file and moves it to fileName (a name without folder) inside the
    // Reports folder; path() then names the saved document.
    SaveResult save(const QString &fileName);
    // Closes and removes the temporary file.
    void discard();

    QString tempPath() const;
    QString path() const { return m_path; }
    QString error() const { return m_error; }

private:
    QString m_folder;
    QFile m_file;
    qint64 m_written{0};
    QString m_path;
    QString m_error;
};
