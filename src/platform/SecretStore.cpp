/*
 * Keeps, reads and forgets secrets under text keys, either in an in-memory map that tests switch
 * to or in the desktop keyring through QtKeychain. Builds without keyring support answer
 * Unavailable to every keyring call. One shared State caches whether a keyring has answered: -1
 * until a keyring job ends, 1 after a real answer, and 0 after no answer or a missing backend.
 * Once the cache holds 0, read, write and remove refuse without asking again until useDesktopStore
 * resets it. Each keyring job runs through runJob, which processes events while waiting up to 30
 * seconds for the reply.
 */
#include "platform/SecretStore.h"

#include "platform/Waits.h"

#include <QHash>

#include <memory>

#ifdef VELLAMOR_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace {

// How long a keyring may take to answer; an unlock prompt counts in it.
constexpr qint64 kKeyringLimitMs = 30000;

// What tests switch to: a flag for what available() and the other calls answer, and a map of keys
// to secrets.
struct MemoryStore
{
    bool available{true};
    QHash<QString, QString> secrets;
};

struct State
{
    std::unique_ptr<MemoryStore> memory; // set while tests use the in-memory store
    int desktopAvailable{-1};            // -1 not asked yet, 0 no, 1 yes
};

State &state()
{
    static State s;
    return s;
}

#ifdef VELLAMOR_HAVE_KEYCHAIN

// Every key is read, written and removed under this one service name.
const QString kService = QStringLiteral("Vellamor");

struct JobOutcome
{
    bool finished{false};
    QKeychain::Error error{QKeychain::NoError};
    QString text;
};

// Runs one keyring job, processing events while it works, and reports how it ended.
SecretStore::Status runJob(QKeychain::Job *job, QString *text)
{
    // Shared with the finished handler, because that handler may still run after a timeout has
    // made runJob return, when a stack value would already be gone.
    auto outcome = std::make_shared<JobOutcome>();
    job->setAutoDelete(true); // a job that never answers cleans itself up if it ever does
    // With the fallback off, QtKeychain does not keep the secret outside a keyring when none is
    // there.
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, [outcome](QKeychain::Job *done) {
        outcome->finished = true;
        outcome->error = done->error();
        if (auto *reader = qobject_cast<QKeychain::ReadPasswordJob *>(done))
            outcome->text = reader->textData();
    });
    job->start();
    // A job with no reply within the limit marks the keyring absent for the rest of the run, so
    // later calls do not wait again.
    if (!Waits::waitUntil([outcome] { return outcome->finished; }, kKeyringLimitMs)) {
        state().desktopAvailable = 0;
        return SecretStore::Status::Unavailable;
    }
    // A found or missing entry both prove that a keyring answered; a missing backend or an
    // unimplemented call proves that none is there.
    switch (outcome->error) {
    case QKeychain::NoError:
        state().desktopAvailable = 1;
        if (text != nullptr)
            *text = outcome->text;
        return SecretStore::Status::Ok;
    case QKeychain::EntryNotFound:
        state().desktopAvailable = 1;
        return SecretStore::Status::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        state().desktopAvailable = 0;
        return SecretStore::Status::Unavailable;
    // Any other error counts as Failed and leaves the cached answer as it was.
    default:
        return SecretStore::Status::Failed;
    }
}

SecretStore::Status desktopRead(const QString &key, QString *secret)
{
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key);
    return runJob(job, secret);
}

SecretStore::Status desktopWrite(const QString &key, const QString &secret)
{
    auto *job = new QKeychain::WritePasswordJob(kService);
    job->setKey(key);
    job->setTextData(secret);
    return runJob(job, nullptr);
}

SecretStore::Status desktopRemove(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(key);
    return runJob(job, nullptr);
}

#else

// Without keyring support in the build, each call marks the keyring absent, so later calls refuse
// at once.
SecretStore::Status desktopRead(const QString &, QString *)
{
    state().desktopAvailable = 0;
    return SecretStore::Status::Unavailable;
}

SecretStore::Status desktopWrite(const QString &, const QString &)
{
    state().desktopAvailable = 0;
    return SecretStore::Status::Unavailable;
}

SecretStore::Status desktopRemove(const QString &)
{
    state().desktopAvailable = 0;
    return SecretStore::Status::Unavailable;
}

#endif

} // namespace

namespace SecretStore {

bool available()
{
    State &s = state();
    if (s.memory)
        return s.memory->available;
    // The probe reads a key that need not exist, because either Ok or NotFound sets the cache to
    // 1.
    if (s.desktopAvailable < 0) {
        // Any answer from the keyring, found or not, shows that one is there.
        QString ignored;
        desktopRead(QStringLiteral("availability-probe"), &ignored);
        // A Failed probe leaves the cache at -1, and here it counts as no keyring.
        if (s.desktopAvailable < 0)
            s.desktopAvailable = 0;
    }
    return s.desktopAvailable == 1;
}

Status read(const QString &key, QString *secret)
{
    // Emptied first, so that any result but Ok leaves the caller an empty secret.
    if (secret != nullptr)
        secret->clear();
    State &s = state();
    if (s.memory) {
        if (!s.memory->available)
            return Status::Unavailable;
        const auto it = s.memory->secrets.constFind(key);
        if (it == s.memory->secrets.constEnd())
            return Status::NotFound;
        if (secret != nullptr)
            *secret = it.value();
        return Status::Ok;
    }
    // Only a cached 0 skips the keyring; at -1 the read itself asks it and sets the cache.
    if (s.desktopAvailable == 0)
        return Status::Unavailable;
    QString text;
    // Read into a local string, so the caller's secret changes only on Ok.
    const Status result = desktopRead(key, &text);
    if (result == Status::Ok && secret != nullptr)
        *secret = text;
    return result;
}

Status write(const QString &key, const QString &secret)
{
    State &s = state();
    if (s.memory) {
        if (!s.memory->available)
            return Status::Unavailable;
        // QHash::insert replaces an earlier secret under the same key.
        s.memory->secrets.insert(key, secret);
        return Status::Ok;
    }
    if (s.desktopAvailable == 0)
        return Status::Unavailable;
    return desktopWrite(key, secret);
}

Status remove(const QString &key)
{
    State &s = state();
    if (s.memory) {
        if (!s.memory->available)
            return Status::Unavailable;
        // QHash::remove returns how many entries it removed, so 0 means NotFound.
        return s.memory->secrets.remove(key) > 0 ? Status::Ok : Status::NotFound;
    }
    if (s.desktopAvailable == 0)
        return Status::Unavailable;
    return desktopRemove(key);
}

void useMemoryStore(bool available)
{
    auto store = std::make_unique<MemoryStore>();
    store->available = available;
    // Any earlier memory store and its secrets are dropped, and the keyring cache is left
    // untouched.
    state().memory = std::move(store);
}

void useDesktopStore()
{
    state().memory.reset();
    // Resetting the cache to -1 makes the next call ask the keyring afresh.
    state().desktopAvailable = -1;
}

} // namespace SecretStore
