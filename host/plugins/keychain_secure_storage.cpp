/*
 * Reads, writes and removes secrets as keychain jobs that share one path: the caller prepares a
 * job, runJob starts it and suspends until it finishes, and the caller then judges its error code.
 * A missing entry is an ordinary result for reading and removing, while other errors are thrown.
 */
#include "keychain_secure_storage.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

#include <memory>

namespace tarvo::host {
namespace {

// Runs a prepared job and waits for it; the job object lives until its result has been read.
template <typename JobT>
QCoro::Task<std::unique_ptr<JobT>> runJob(std::unique_ptr<JobT> job, const QString& key) {
    // A job deletes itself after finishing by default, which would clash with the unique_ptr that
    // owns it here.
    job->setAutoDelete(false);
    // Without a usable keychain the job fails instead of storing the secret unencrypted.
    job->setInsecureFallback(false);
    job->setKey(key);
    job->start();
    co_await qCoro(job.get(), &QKeychain::Job::finished);
    co_return job;
}

[[noreturn]] void fail(const char* operation, const QKeychain::Job& job) {
    // The key and the stored text never go into the error.
    throw PlatformError(std::string("secure storage ") + operation + " failed (code " +
                        std::to_string(int(job.error())) + ")");
}

}  // namespace

KeychainSecureStorage::KeychainSecureStorage(QString service) : service_(std::move(service)) {}

QCoro::Task<std::optional<QString>> KeychainSecureStorage::read(QString key) {
    auto job = co_await runJob(std::make_unique<QKeychain::ReadPasswordJob>(service_), key);
    if (job->error() == QKeychain::EntryNotFound) co_return std::nullopt;
    if (job->error() != QKeychain::NoError) fail("read", *job);
    co_return job->textData();
}

QCoro::Task<void> KeychainSecureStorage::write(QString key, QString value) {
    auto prepared = std::make_unique<QKeychain::WritePasswordJob>(service_);
    // The text is set before the job is handed over, since runJob starts it and knows only what
    // all job types share.
    prepared->setTextData(value);
    auto job = co_await runJob(std::move(prepared), key);
    if (job->error() != QKeychain::NoError) fail("write", *job);
}

QCoro::Task<void> KeychainSecureStorage::remove(QString key) {
    auto job = co_await runJob(std::make_unique<QKeychain::DeletePasswordJob>(service_), key);
    // An entry that is already gone leaves the state the caller asked for, so it is no failure.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) fail("remove", *job);
}

}  // namespace tarvo::host
