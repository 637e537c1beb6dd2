#pragma once

#include <QString>

// Secrets the program keeps for the user (the remembered login password) live in the desktop
// keyring, never in a settings file. Where no keyring answers, nothing is kept and callers
// say so. Tests replace the keyring with an in-memory store.
namespace SecretStore {

enum class Status {
    Ok,          // the secret was read, written or removed
    NotFound,    // the keyring answered but holds no such secret
    Unavailable, // no keyring answered (none installed, locked away, or no reply in time)
    Failed,      // the keyring answered with an error
};

// Whether a keyring is available. The first call asks the keyring; the answer is kept for the run.
bool available();

// Reads the secret kept under key; secret is emptied unless the result is Ok.
Status read(const QString &key, QString *secret);

// Keeps secret under key, replacing an earlier one.
Status write(const QString &key, const QString &secret);

// Forgets the secret kept under key; NotFound when there was none.
Status remove(const QString &key);

// --- Tests -----------------------------------------------------------------------------------

// From now on secrets live in memory only (empty at this call); available() answers as given.
void useMemoryStore(bool available = true);

// Back to the desktop keyring.
void useDesktopStore();

} // namespace SecretStore
