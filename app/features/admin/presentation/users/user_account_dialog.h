#pragma once

#include "core/models/shipping_company.h"
#include "core/utils/json.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QSet>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class AppButton;
class RebuiltRegion;

// What the users page hands the account dialog.
struct UserAccountDialogInputs {
    bool mayManageHubs = false;
    QList<ShippingCompany> companies;
    std::optional<QString> viewerCompanyId;
    QList<Hub> hubs;
    bool viewerIsPlatformOwner = false;
    std::optional<Json> employee;  // the row of the account edited; none for a new one
};

// The form of a new staff or courier account (role, company, name, phone, e-mail, password with a
// suggestion), or of an existing one (name and phone, the hubs an operations person or hub manager
// follows, and a permanent move to another hub). Its fields are checked only when the primary button is
// pressed; a creation waits here for its answer, an edit closes first and reports on the page.
class UserAccountDialog : public ConsumerView {
    Q_OBJECT
public:
    UserAccountDialog(UserAccountDialogInputs inputs, QWidget* screen, QWidget* parent = nullptr);

    AppButton* cancelButton() const { return cancel_; }
    AppButton* primaryButton() const { return primary_; }

    QCoro::Task<> submit();
    QCoro::Task<> moveToHub();

private:
    QWidget* newAccountForm();
    QWidget* editForm();
    QWidget* followUpSection();
    QWidget* transferSection();
    void followRoleChange();
    bool validate();
    QString role() const;
    std::optional<QString> chosenCompanyId() const;
    QList<Hub> candidateHubs() const;
    QCoro::Task<> readWorkload();

    UserAccountDialogInputs inputs_;
    QPointer<QWidget> screen_;
    bool editing_;
    QString profileId_;
    QComboBox* role_ = nullptr;
    QComboBox* company_ = nullptr;
    QWidget* companyField_ = nullptr;
    QLineEdit* name_;
    QLineEdit* phone_;
    QLineEdit* email_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLabel* nameError_;
    QLabel* phoneError_;
    QLabel* emailError_ = nullptr;
    QLabel* passwordError_ = nullptr;
    QLabel* companyError_ = nullptr;
    QLabel* emailLabel_ = nullptr;
    QLabel* emailHelp_ = nullptr;
    RebuiltRegion* failure_ = nullptr;
    QSet<qint64> followed_;
    QSet<qint64> followedLoaded_;
    bool followLoaded_ = false;
    QList<QPushButton*> chips_;
    QComboBox* newHub_ = nullptr;
    QLineEdit* reason_ = nullptr;
    QLabel* workload_ = nullptr;
    QLabel* transferError_ = nullptr;
    AppButton* move_ = nullptr;
    AppButton* cancel_;
    AppButton* primary_;
};

// The hub's text: "Unassigned" without an id, its name and city when listed, else "Hub #" and the id.
QString userHubName(const QList<Hub>& hubs, std::optional<qint64> hubId);

// Opens the account dialog over the users page and returns at once.
void showUserAccountDialog(QWidget* screen, UserAccountDialogInputs inputs);

}  // namespace tarvo
