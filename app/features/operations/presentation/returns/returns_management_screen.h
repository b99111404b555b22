#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class RebuiltRegion;
class ReturnCard;

// "/admin/returns": the latest returns with their stage counts, one card each; those who may manage
// returns receive a return a courier brings back, inspect one, and close a merchant's inspected returns
// on a return sheet; everyone prints a return waybill. The receive and sheet buttons rest while any
// operations change runs.
class ReturnsManagementScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit ReturnsManagementScreen(QWidget* parent = nullptr);

    QCoro::Task<> receiveReturn();
    QCoro::Task<> inspectReturn(QPointer<ReturnCard> card);
    QCoro::Task<> closeMerchantSheet();
    QCoro::Task<> printReturn(QPointer<ReturnCard> card);

protected:
    void retranslateUi() override;

private:
    void showReturns();
    void applyBusy();
    // The success or error sound of a change that ended while the screen stands.
    void sound(bool succeeded);
    QCoro::Task<> printWithConfig(Json record);

    RebuiltRegion* content_;
    AppButton* receive_;
    QPointer<AppButton> sheet_;
    std::optional<QList<Json>> returns_;
    bool mayManage_ = false;
    bool busy_ = false;
};

}  // namespace tarvo
