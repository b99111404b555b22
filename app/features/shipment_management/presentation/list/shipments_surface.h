#pragma once

#include "framework/view/lazy_list_model.h"

#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/list/shipment_row_actions.h"
#include "features/shipment_management/presentation/list/shipment_table_plan.h"
#include "framework/view/view.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <functional>
#include <optional>

class QBoxLayout;

namespace tarvo {

class PremiumDataTable;
class ShipmentTableModel;

// The rows of one page of the shipment table, laid out for the width the surface gets: the full table from
// 860 pixels, cards below. Beside the quick view the table instead measures its texts and drops columns
// until it fits, and becomes cards when even the narrowest plan does not. An empty page shows the empty
// panel: "no shipments yet" with the first steps when nothing filters the table, else "no matches".
class ShipmentsSurface : public View {
    Q_OBJECT
public:
    static constexpr int tableFromWidth = 860;
    static constexpr int scrolledTableMinWidth = 1120;  // a narrower full table scrolls sideways
    static constexpr int tableInset = 4;

    struct Inputs {
        QList<Shipment> shipments;
        bool canManage = false;
        bool canDiscount = false;
        bool selectable = false;
        QSet<QString> selectedIds;
        ShipmentRowHandlers handlers;
        QHash<QString, MerchantSettlementState> settlementStates;
        bool settlementLoading = false;
        bool firstRun = false;
        std::function<void()> onCreateShipment;  // the empty panel's first steps, when given
        std::function<void()> onBulkUpload;
        std::optional<QString> highlightedId;
        bool fitToWidth = false;
        bool sellerMode = false;
        // The width it will be given, when known (the width of the surface it replaces): laid out at once,
        // so the page holding it keeps its height and its scroll position.
        int width = 0;
    };

    explicit ShipmentsSurface(Inputs inputs, QWidget* parent = nullptr);

    // The plan for a list of that width: none for cards.
    static std::optional<ShipmentTablePlan> planFor(int width, bool fitToWidth, bool sellerMode,
                                                    const std::function<ShipmentColumnWidths()>& measure);

    bool showsEmpty() const { return inputs_.shipments.isEmpty(); }
    bool showsCards() const { return !showsEmpty() && !plan_; }
    const std::optional<ShipmentTablePlan>& plan() const { return plan_; }
    PremiumDataTable* table() const { return table_; }
    // The width its rows were last laid out for; none (0) before they were. A surface not yet placed has
    // the default size of a new widget, which says nothing of the width it will get.
    int laidOutWidth() const { return laidOutWidth_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutFor(int width);
    QWidget* buildEmpty() const;
    QWidget* buildCards();
    QWidget* buildTable(const ShipmentTablePlan& plan, int width);
    ShipmentColumnWidths measure() const;
    int minTableWidthFor(int width) const;

    Inputs inputs_;
    // The narrow list's cards stand on a lazy list: only those in view are made.
    LazyListItems<Shipment> cards_{[](const Shipment& shipment) { return shipment.id; }};
    QBoxLayout* main_;
    PremiumDataTable* table_ = nullptr;
    std::optional<ShipmentTablePlan> plan_;
    bool laidOut_ = false;
    int laidOutWidth_ = 0;
};

}  // namespace tarvo
