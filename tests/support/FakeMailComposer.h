#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// The mail composer (xdg-email) that the program finds on PATH, replaced for the life of the
// object: a shell script of the test's, or none at all (script empty: the composer is not
// installed, so it cannot be started).
class FakeMailComposer final
{
public:
    explicit FakeMailComposer(const QByteArray &script) : m_oldPath(qgetenv("PATH"))
    {
        if (script.isEmpty()) {
            qputenv("PATH", QFile::encodeName(m_dir.path()));
            return;
        }
        QFile file(m_dir.filePath(QStringLiteral("xdg-email")));
        if (file.open(QIODevice::WriteOnly)) {
            file.write("#!/bin/sh\n" + script + "\n");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_oldPath);
    }
    ~FakeMailComposer() { qputenv("PATH", m_oldPath); }
    FakeMailComposer(const FakeMailComposer &) = delete;
    FakeMailComposer &operator=(const FakeMailComposer &) = delete;

private:
    QByteArray m_oldPath;
    QTemporaryDir m_dir;
};
