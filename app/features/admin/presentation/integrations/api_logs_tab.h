#pragma once

#include "features/admin/data/models/partner_api_key.h"
#include "framework/state/consumer_view.h"
#include "framework/state/provider_subscription.h"

#include <QtCore/QList>
#include <optional>

class QComboBox;
class QVBoxLayout;

namespace tarvo {

class ApiLogsTable;
class AppPageBody;

// The partner request log tab: every request the backend recorded, in its order, narrowed to one key by
// the key filter (shown only while the key list is loaded). The log of each key is read when shown and
// released when the tab, or the chosen key, changes, so it is read afresh each time the tab is shown.
class ApiLogsTab : public ConsumerView {
    Q_OBJECT
public:
    explicit ApiLogsTab(QWidget* parent = nullptr);
    ~ApiLogsTab() override;

    const std::optional<QString>& chosenKey() const { return keyId_; }
    void chooseKey(std::optional<QString> keyId);
    QComboBox* keyFilter() const { return filter_; }
    ApiLogsTable* table() const { return table_; }

protected:
    void retranslateUi() override;

private:
    void showKeys(const QList<PartnerApiKey>& keys);
    QWidget* logView();

    AppPageBody* body_;
    QComboBox* filter_;
    QVBoxLayout* log_;
    QWidget* logView_ = nullptr;
    ApiLogsTable* table_ = nullptr;
    std::optional<QString> keyId_;
    ProviderSubscription keys_;  // closed before the key list is released
};

}  // namespace tarvo
