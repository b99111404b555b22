#pragma once

#include "features/company_site/data/models/merchant_join_request_row.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;

// The merchant join requests of the editor's company: the pending-only filter (on at first) or all
// requests, a card per request, and approve or reject with an optional note for the pending ones. After a
// review the list reloads and `onChanged` runs, so the editor's pending count follows.
class JoinRequestsTab : public ConsumerView {
    Q_OBJECT
public:
    JoinRequestsTab(std::optional<QString> companyId, std::function<void()> onChanged, QWidget* parent = nullptr);

    bool pendingOnly() const { return pendingOnly_; }
    bool isLoading() const { return loading_; }
    const QList<MerchantJoinRequestRow>& rows() const { return rows_; }

    void choose(bool pendingOnly);
    QCoro::Task<> reload();
    QCoro::Task<> review(MerchantJoinRequestRow row, bool approve);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showList();

    std::optional<QString> companyId_;
    std::function<void()> onChanged_;
    bool pendingOnly_ = true;
    bool fetched_ = false;
    bool loading_ = true;
    bool failed_ = false;
    int generation_ = 0;  // only the latest read is shown
    QList<MerchantJoinRequestRow> rows_;
    AppButton* pendingChip_;
    AppButton* allChip_;
    QWidget* list_;
};

}  // namespace tarvo
