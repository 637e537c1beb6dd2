#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A program the code under test finds on PATH (xdg-open, xdg-email), replaced for the life of the
// object: a shell script of the test's, or none at all (script empty: the program is not
// installed, so it cannot be started).
class FakeProgramOnPath
{
public:
    FakeProgramOnPath(const QString &name, const QByteArray &script) : m_oldPath(qgetenv("PATH"))
    {
        if (script.isEmpty()) {
            qputenv("PATH", QFile::encodeName(m_dir.path()));
            return;
        }
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write("#!/bin/sh\n" + script + "\n");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_oldPath);
    }
    ~FakeProgramOnPath() { qputenv("PATH", m_oldPath); }
    FakeProgramOnPath(const FakeProgramOnPath &) = delete;
    FakeProgramOnPath &operator=(const FakeProgramOnPath &) = delete;

private:
    QByteArray m_oldPath;
    QTemporaryDir m_dir;
};
