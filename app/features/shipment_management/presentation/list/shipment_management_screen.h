#pragma once

#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/data/models/shipment_role_groups.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QLineEdit;

namespace tarvo {

class AppButton;
class AppIconButton;
class AppPageHeader;
class Consumer;
class RebuiltRegion;
class SavedShipmentFiltersBar;
class ShipmentFiltersPanel;
class ShipmentQuickViewPanel;
class ShipmentsSurface;
struct ShipmentBulkActions;
struct ShipmentChangeReport;
struct ShipmentRowHandlers;
struct ShipmentTableState;

// The back office's table of shipments ("/shipments"): one page of the shipment table at a time, chosen by
// the table's query; rows can be selected by the roles that act on them. The table and its query outlive
// the screen, so coming back shows the last query; a link's query replaces it.
class ShipmentManagementScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit ShipmentManagementScreen(std::optional<ShipmentQuery> initialQuery = std::nullopt,
                                      QWidget* parent = nullptr);
    ~ShipmentManagementScreen() override;

    // The page rows whose ids are selected, in page order: what the bulk actions receive.
    QList<Shipment> selectedShipments() const;
    const QStringList& selectedIds() const { return selectedIds_; }
    // The quick view beside the table: its shipment, and the panel while it shows (from 1200 pixels wide).
    const std::optional<QString>& quickViewId() const { return quickViewId_; }
    ShipmentQuickViewPanel* quickView() const { return quickView_; }
    static constexpr int quickViewFromWidth = 1200;
    ShipmentRoleGroups roles() const { return roles_; }
    ShipmentsSurface* surface() const { return surface_; }
    int defaultCopies() const { return defaultCopies_; }

    // A saved filter's query, sort and page size included, with its texts in the fields.
    void applySavedQuery(const ShipmentQuery& query);
    // Empties the four fields as a user would, then sets the default query.
    void clearFilters();

    void toggleShipmentSelection(const Shipment& shipment);
    // Selects every row of the page, or clears them when all are selected already.
    void toggleAllVisible();
    void clearSelection();

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const ShipmentTableState& tableState() const;
    void applyInitialQuery();
    void syncFilterFields(const ShipmentQuery& query);
    void setQuery(const std::function<ShipmentQuery(ShipmentQuery)>& change);
    void onAdvancedFiltersChanged();
    QWidget* buildFiltersPanel();
    void onTableChanged(const ShipmentTableState& previous, const ShipmentTableState& next);
    void watchSettlements();
    void showState();
    void rebuildHeaderActions();
    void rebuildSurface();
    void rebuildFilterBars();
    void rebuildBulkBar();
    void rebuildFooter();
    void openDetails(const Shipment& shipment);
    void openFullDetails(const QString& shipmentId);
    bool windowWideForQuickView() const;
    bool quickViewShown() const;
    void rebuildQuickView();

    // The dialogs of one row and of the selection (shipment_management_dialogs.cpp).
    void setRowDialogs(ShipmentRowHandlers& handlers);
    QCoro::Task<> reportRowDialog(QString shipmentId, QCoro::Task<std::optional<ShipmentChangeReport>> dialog);
    // Reloads what the quick view shows of the shipment after a dialog acted on it.
    void refreshQuickViewSources(const QString& shipmentId);
    void setBulkDialogs(ShipmentBulkActions& actions);
    // A bulk dialog's report empties the selection, a failed one only when `clearOnFailure`.
    QCoro::Task<> reportBulkDialog(QCoro::Task<std::optional<ShipmentChangeReport>> dialog, bool clearOnFailure);
    QCoro::Task<> redistributeSelected();
    // Seller mode: the shipments go to an outside carrier; once any went, the page reloads unselected.
    QCoro::Task<> handOverToCarrier(QStringList shipmentIds);
    void reloadWithoutSelection();
    // Reloads the current page and shows the report of the caller's own action.
    void showOperationResult(const ShipmentChangeReport& report);

    std::optional<ShipmentQuery> initialQuery_;
    QStringList selectedIds_;  // in the order they were selected
    std::optional<QString> quickViewId_;
    ShipmentRoleGroups roles_;
    std::optional<UserRole> role_;
    QString settlementKey_;
    QHash<QString, MerchantSettlementState> settlementStates_;
    bool settlementLoading_ = false;

    QLineEdit* search_;
    QLineEdit* city_;
    QLineEdit* minCod_;
    QLineEdit* maxCod_;
    AppPageHeader* header_;
    RebuiltRegion* stats_;
    RebuiltRegion* quickFilters_;
    SavedShipmentFiltersBar* savedBar_;
    ShipmentFiltersPanel* filtersPanel_ = nullptr;
    std::optional<QString> userId_;
    int defaultCopies_ = 1;
    bool copiesChosen_ = false;  // the user's pick, which the label configuration no longer changes
    RebuiltRegion* bulkBar_;
    RebuiltRegion* surfaceRegion_;
    RebuiltRegion* footer_;
    ShipmentsSurface* surface_ = nullptr;
    RebuiltRegion* quickViewRegion_;
    ShipmentQuickViewPanel* quickView_ = nullptr;
    bool quickViewWasShown_ = false;
    AppButton* selectPage_;
    AppIconButton* refresh_;
    std::unique_ptr<Consumer> settlementWatch_;  // last: its callbacks use the members above
};

}  // namespace tarvo
