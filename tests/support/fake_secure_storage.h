#pragma once

#include "framework/platform/secure_storage_plugin.h"
#include "support/fake_plugin.h"

#include <QtCore/QMap>

namespace tarvo {

// An in-memory credential store; with failing on, every call throws PlatformError as a locked or
// broken system store would.
class FakeSecureStorage : public FakePlugin<SecureStoragePlugin> {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

    void setFailing(bool failing) { failing_ = failing; }
    void setEntry(const QString& key, const QString& value) { entries_.insert(key, value); }
    const QMap<QString, QString>& entries() const { return entries_; }

private:
    void throwIfFailing() const;

    QMap<QString, QString> entries_;
    bool failing_ = false;
};

}  // namespace tarvo
