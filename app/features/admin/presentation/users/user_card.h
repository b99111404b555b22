#pragma once

#include "core/models/shipping_company.h"
#include "core/utils/json.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

class QMenu;

namespace tarvo {

class AppIconButton;

// One account of the users page, in the staff layout (name, phone, company, role) or the merchant layout
// (store, merchant, phone, pickup hub, registration, address, wallet), with its actions menu: edit,
// disable with a reason or enable, and a new password. The actions go through the operations-centre
// controller and each reports its own outcome; the card itself changes only when the list reloads.
class UserCard : public ConsumerView {
    Q_OBJECT
public:
    UserCard(Json user, std::optional<ShippingCompany> company, bool merchantLayout, QList<Hub> hubs,
             std::function<void()> onEdit, QWidget* parent = nullptr);

    QMenu* openActions();
    QCoro::Task<> disableAccount();
    QCoro::Task<> resetPassword();
    QCoro::Task<> enableAccount();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* staffLayout();
    QWidget* merchantLayoutView();
    QCoro::Task<> runAction(QString action, QString successAr, QString successEn, std::optional<QString> newPassword,
                            std::optional<QString> reason);

    Json user_;
    std::optional<ShippingCompany> company_;
    QList<Hub> hubs_;
    std::function<void()> onEdit_;
    bool disabled_;
    AppIconButton* menuButton_ = nullptr;
};

// The name the card shows: "full_name", else "Unspecified" / "غير محدد".
QString userCardName(const Json& user);
// The first character of the name upper-cased, "?" for an empty name.
QString userAvatarLetter(const QString& name);
// The merchant's pickup hub: "No pickup hub selected" without "hub_id", else the name of the hub with
// that id, else "Unassigned".
QString userPickupHubName(const Json& user, const QList<Hub>& hubs);

}  // namespace tarvo
