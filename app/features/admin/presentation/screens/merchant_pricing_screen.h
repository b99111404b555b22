#pragma once

#include "features/admin/data/models/merchant_pricing.h"
#include "features/auth/data/models/user_profile.h"
#include "features/shipment/data/models/zone.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QStackedWidget;

namespace tarvo {

class AppButton;
class AppErrorView;
class MerchantPricingSidebar;
class MerchantPricingTable;
class ThemedText;

// The merchant pricing page ("/admin/merchant-pricing"): the company's active merchants in a searchable
// sidebar and, for the one selected, a table of its default rule and one rule per zone, edited in place.
// Edits stay pending, marked on their rows, until "Save Changes" posts them one after another; a failure
// stops the save and keeps every edit marked, so the next save sends them all again. Choosing another
// merchant clears the table and its edits at once, and a rules answer for an earlier choice is dropped; a
// save keeps the merchant it started for. The two bulk tools only add pending edits, and only once the
// selected merchant's rules have been read, so nothing is written over rules the page never read.
class MerchantPricingScreen : public ConsumerView {
    Q_OBJECT
public:
    // `clock` gives the moment a save stamps on its rules (now unless a test says otherwise).
    explicit MerchantPricingScreen(std::function<QDateTime()> clock = {}, QWidget* parent = nullptr);

    void selectMerchant(const PricingMerchant& merchant);
    QCoro::Task<> saveAllRules();
    QCoro::Task<> applyUniformPricing();
    // Writes the prices into every row's pending entry and redraws the table once; nothing until the
    // selected merchant's rules are read.
    void applyUniformPrices(const UniformPrices& prices);
    QCoro::Task<> copyFromMerchant();

    MerchantPricingSidebar* sidebar() const { return sidebar_; }
    MerchantPricingTable* table() const { return table_; }
    const PricingEdits& edits() const { return edits_; }
    const QList<Json>& rules() const { return rules_; }
    const std::optional<QString>& selectedMerchantId() const { return selectedId_; }
    bool isSaving() const { return saving_; }
    bool isLoadingRules() const { return rulesLoading_; }
    bool isLoadingMerchants() const { return merchantsLoading_; }

protected:
    void retranslateUi() override;

private:
    QWidget* pricingPanel();
    QCoro::Task<> loadMerchants();
    QCoro::Task<> loadPricingRules(QString merchantId, int selection, PricingEdits keep);
    void editCell(const PricingRow& row, const char* field, const QString& text);
    // Whether the table shows the rules read for the selected merchant.
    bool rulesShown() const;
    std::optional<QString> companyId() const;
    QList<Zone> zonesNow() const;
    void showSelection();
    void showRulesArea();
    void showButtons();

    std::function<QDateTime()> clock_;
    QList<PricingMerchant> merchants_;
    bool merchantsLoading_ = false;
    std::optional<QString> selectedId_;
    int selection_ = 0;  // counts choices, so a late answer for an earlier one is dropped
    QList<Json> rules_;
    std::optional<QString> rulesReadFor_;
    bool rulesLoading_ = false;
    bool rulesFailed_ = false;
    PricingEdits edits_;
    bool saving_ = false;
    std::optional<UserProfile> profile_;

    MerchantPricingSidebar* sidebar_;
    QStackedWidget* panels_;
    ThemedText* title_;
    ThemedText* phone_;
    AppButton* copy_;
    AppButton* uniform_;
    AppButton* save_;
    QStackedWidget* rulesArea_;
    AppErrorView* rulesError_;
    MerchantPricingTable* table_;
};

}  // namespace tarvo
