#pragma once

#include "features/admin/data/models/partner_api_key.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppPageBody;
class RebuiltRegion;

// The API keys tab: its heading with "create a new key", and the company's keys as cards, each with its
// revocation. A new key's secret is shown once, after the create dialog closes with it. The key list is
// kept while the tab lives and released with it, so the tab shown again reads it afresh.
class ApiKeysTab : public ConsumerView {
    Q_OBJECT
public:
    explicit ApiKeysTab(QWidget* parent = nullptr);
    ~ApiKeysTab() override;

    QCoro::Task<> openCreateKeyDialog();
    QCoro::Task<> confirmRevokeKey(PartnerApiKey key);

private:
    QWidget* keyCards();

    AppPageBody* body_;
    RebuiltRegion* cards_;
    QList<PartnerApiKey> keys_;
};

}  // namespace tarvo
