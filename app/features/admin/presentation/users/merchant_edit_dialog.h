#pragma once

#include "core/models/shipping_company.h"
#include "core/utils/json.h"
#include "features/admin/data/models/account_forms.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QDate>
#include <QtCore/QPointer>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tarvo {

class AppButton;
class RebuiltRegion;

// What the users page hands the merchant dialog.
struct MerchantDialogInputs {
    QList<ShippingCompany> companies;
    std::optional<QString> viewerCompanyId;
    QList<Hub> hubs;
    bool viewerIsPlatformOwner = false;
    std::optional<Json> merchant;  // the merchant's row when edited
};

// A merchant's account, pickup hub, prices for all zones and sales commission in one form. An edit
// starts from the merchant's default rule and active assignment; a rule that cannot be read is shown
// with a retry, and the prices are then posted only when one of them was changed, so a network error
// never replaces real prices by the defaults. A change of company narrows the hubs and clears the
// chosen agent. A creation waits here for its answer; an edit closes first and reports on the page.
class MerchantEditDialog : public ConsumerView {
    Q_OBJECT
public:
    using Clock = std::function<QDate()>;

    MerchantEditDialog(MerchantDialogInputs inputs, QWidget* screen, Clock today = {}, QWidget* parent = nullptr);

    AppButton* cancelButton() const { return cancel_; }
    AppButton* saveButton() const { return save_; }

    QCoro::Task<> save();
    QCoro::Task<> loadPricingRule();
    QCoro::Task<> pickSalesDate(bool start);

private:
    QWidget* detailsSection();
    QWidget* pricesSection();
    QWidget* salesSection();
    void companyChanged();
    void fillHubs();
    void fillAgents();
    void showSalesDates();
    bool validate();
    std::optional<MerchantPrices> pricesToSave() const;
    SalesAssignmentPayload salesPayload() const;
    QCoro::Task<> loadSalesAssignment();

    MerchantDialogInputs inputs_;
    QPointer<QWidget> screen_;
    Clock today_;
    bool editing_;
    std::optional<QString> companyId_;
    std::optional<qint64> hubId_;
    QComboBox* company_ = nullptr;
    QLabel* companyError_ = nullptr;
    QComboBox* hub_;
    QLabel* hubError_;
    QLabel* hubHint_;
    QLabel* hubLabel_;
    QLineEdit* texts_[8];
    QLabel* errors_[8];
    QLineEdit* prices_[6];
    QLabel* priceErrors_[6];
    QString pricesAtLoad_[6];
    RebuiltRegion* ruleState_;
    RebuiltRegion* failure_ = nullptr;
    bool ruleLoaded_ = false;
    bool loadingRule_ = false;
    std::optional<Json> existingRule_;
    QCheckBox* salesOn_;
    QWidget* salesControls_;
    QComboBox* agent_;
    QLabel* agentError_;
    QLabel* agentProblem_;
    QComboBox* commissionType_;
    QLineEdit* commission_;
    QLabel* commissionError_;
    QPushButton* startButton_;
    QPushButton* endButton_;
    QPlainTextEdit* notes_;
    std::optional<QString> salesAgentId_;
    QList<Json> agents_;
    bool agentsFailed_ = false;
    QDate salesStartsAt_;
    std::optional<QDate> salesEndsAt_;
    std::optional<QString> existingAssignmentId_;
    AppButton* cancel_;
    AppButton* save_;
};

// Opens the merchant dialog over the users page and returns at once.
void showMerchantDialog(QWidget* screen, MerchantDialogInputs inputs);

}  // namespace tarvo
