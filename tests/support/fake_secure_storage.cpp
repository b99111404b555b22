/*
 * Keeps entries in a map and checks the failure switch before touching it, so a failing write or
 * remove leaves the entries unchanged.
 */
#include "support/fake_secure_storage.h"

namespace tarvo {

QCoro::Task<std::optional<QString>> FakeSecureStorage::read(QString key) {
    throwIfFailing();
    const auto found = entries_.constFind(key);
    // A missing key gives no value, while a stored empty string still comes back as a value.
    co_return found == entries_.cend() ? std::nullopt : std::optional<QString>(*found);
}

QCoro::Task<void> FakeSecureStorage::write(QString key, QString value) {
    throwIfFailing();
    entries_.insert(key, value);
    co_return;
}

QCoro::Task<void> FakeSecureStorage::remove(QString key) {
    throwIfFailing();
    entries_.remove(key);
    co_return;
}

void FakeSecureStorage::throwIfFailing() const {
    if (failing_) throw PlatformError("secure storage failed (fake)");
}

}  // namespace tarvo
