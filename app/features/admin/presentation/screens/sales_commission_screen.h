#pragma once

#include "core/models/shipping_company.h"
#include "core/utils/json.h"
#include "features/admin/presentation/sales/sales_commission_texts.h"
#include "features/auth/data/models/user_profile.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class AppFloatingButton;
class PremiumDataTable;
class RebuiltRegion;
class SalesRowsModel;
class ThemedText;

// The sales commission page ("/admin/sales-commissions", hidden by this edition): the commission sums by
// status, the sales team, the merchants linked to representatives and the commission ledger with its
// Open / Paid / All filter, each block with its own loading and error state. A new representative is
// added through the agent dialog; an existing one opens read-only, since the backend can only create
// them. The ledger's status buttons say that the change is not available and read the entries again.
// The header's menu entry and F5 read the three lists again.
class SalesCommissionScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit SalesCommissionScreen(QWidget* parent = nullptr);

    LedgerFilter ledgerFilter() const { return filter_; }
    void setLedgerFilter(LedgerFilter filter);
    bool isSaving() const { return saving_; }
    // Reads the agents, the assignments and the entries again.
    void refreshAll();
    QCoro::Task<> openAgentDialog(std::optional<Json> agent);
    void updateEntryStatus(const Json& entry, const QString& status);

protected:
    void retranslateUi() override;

private:
    QWidget* headerSection();
    QWidget* summaryBlock();
    QWidget* teamSection();
    QWidget* assignmentsSection();
    QWidget* ledgerSection();
    QWidget* summaryCards() const;
    QWidget* agentTiles();
    void showAssignments();
    void showLedger();
    void setSaving(bool saving);

    QList<Json> agents_;
    QList<Json> assignments_;
    QList<Json> entries_;
    LedgerFilter filter_ = LedgerFilter::open;
    bool saving_ = false;
    std::optional<UserProfile> profile_;
    QList<ShippingCompany> companies_;
    std::optional<QString> currentCompanyId_;

    AppButton* add_;
    AppFloatingButton* floatingAdd_;
    RebuiltRegion* summary_;
    RebuiltRegion* team_;
    SalesRowsModel* assignmentsModel_;
    PremiumDataTable* assignmentsTable_;
    ThemedText* noAssignments_;
    SalesRowsModel* ledgerModel_;
    PremiumDataTable* ledgerTable_;
    ThemedText* noEntries_;
    QList<AppButton*> filters_;
};

}  // namespace tarvo
