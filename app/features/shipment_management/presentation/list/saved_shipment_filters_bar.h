#pragma once

#include "features/shipment/data/models/saved_shipment_filter.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>
#include <optional>

namespace tarvo {

class AppButton;
class PreferenceStore;
class RebuiltRegion;

// The signed-in user's saved filters as chips above the shipment table: a chip applies its query, its
// cross deletes it (with an undo while the notice stays), and the save button names the table's query
// and keeps it (at most eight, a known name replaces its filter). A write that does not reach the store is
// reported and changes nothing shown.
class SavedShipmentFiltersBar : public View {
    Q_OBJECT
public:
    SavedShipmentFiltersBar(PreferenceStore& store, std::optional<QString> userId, ShipmentQuery query,
                            std::function<void(const ShipmentQuery&)> apply, QWidget* parent = nullptr);

    // Another signed-in user reloads the list; the same one keeps it.
    void setUserId(std::optional<QString> userId);
    // The table's query: the chip of the same query shows as selected.
    void setQuery(const ShipmentQuery& query);

    const QList<SavedShipmentFilter>& filters() const { return filters_; }
    // Asks for a name and keeps the table's query under it.
    void saveCurrent();
    void remove(const QString& name);
    void undoRemove();

protected:
    void retranslateUi() override;

private:
    bool canSave() const;
    bool commit(QList<SavedShipmentFilter> filters);
    void rebuild();

    PreferenceStore& store_;
    std::optional<QString> userId_;
    ShipmentQuery query_;
    std::function<void(const ShipmentQuery&)> apply_;
    QList<SavedShipmentFilter> filters_;
    std::optional<std::pair<SavedShipmentFilter, qsizetype>> removed_;  // what undo puts back, and where
    RebuiltRegion* chips_;
    bool loaded_ = false;
    RebuiltRegion* notice_;
    AppButton* save_;
};

}  // namespace tarvo
