#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A scratch program folder for one test: ProgramFolder points at it (and VELLAMOR_HOME, for
// code that reads the environment) until the object goes away.
class TempProgramFolder final
{
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder &) = delete;
    TempProgramFolder &operator=(const TempProgramFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    // Copies a shipped data file (data/) into the folder.
    void copyShipped(const QString &name) const;
    // Writes bytes to a file of the folder.
    void write(const QString &name, const QByteArray &bytes) const;
    // Reads a file of the folder (empty when missing).
    QByteArray read(const QString &name) const;
    // The log's lines, without their " -- date" stamps.
    QStringList logLines() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};
