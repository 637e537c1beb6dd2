#pragma once

#include "support/FakeProgramOnPath.h"

// The mail composer (xdg-email) that the program finds on PATH, replaced for the life of the
// object: a shell script of the test's, or none at all (script empty: the composer is not
// installed, so it cannot be started).
class FakeMailComposer final : public FakeProgramOnPath
{
public:
    explicit FakeMailComposer(const QByteArray &script) : FakeProgramOnPath(QStringLiteral("xdg-email"), script) {}
};
