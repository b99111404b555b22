#pragma once

#include "core/models/pending_offline_action.h"
#include "core/services/offline_service.h"
#include "core/services/sync_service.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QStackedWidget;

namespace tarvo {

class AppButton;
class RebuiltRegion;

// The sync centre: every action of the signed-in courier still on the device, oldest first, with its
// attempts and last failure, one Retry each and Sync All. Actions of no account are only counted (the
// courier is told to call support); nothing here deletes an action. `onChanged` runs after every
// successful reading of the queue.
class PendingCourierActionsSheet : public View {
    Q_OBJECT
public:
    explicit PendingCourierActionsSheet(std::function<void()> onChanged, QWidget* parent = nullptr);
    ~PendingCourierActionsSheet() override;

    QCoro::Task<void> load();
    QCoro::Task<void> syncOne(QString actionId);
    QCoro::Task<void> syncAll();

    const QList<PendingOfflineAction>& actions() const { return actions_; }

private:
    const SyncService& syncService();
    void showState();
    void showResult(const SyncResult& result);
    void showUnexpectedError(const std::exception_ptr& error);
    QWidget* actionCard(const PendingOfflineAction& action);

    std::function<void()> onChanged_;
    OfflineService offline_;
    std::optional<SyncService> sync_;
    QList<PendingOfflineAction> actions_;
    int unscoped_ = 0;
    QSet<QString> sending_;
    bool loading_ = true;
    bool sendingAll_ = false;
    std::optional<QString> error_;
    RebuiltRegion* header_;
    RebuiltRegion* unscopedNote_;
    RebuiltRegion* body_;
    std::shared_ptr<bool> alive_;
};

// Opens the sync centre over the context; completes when it closes.
QCoro::Task<void> showPendingCourierActionsSheet(QWidget* context, std::function<void()> onChanged);

}  // namespace tarvo
