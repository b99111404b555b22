#pragma once

#include "core/models/user_role.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

class AppIconButton;
class ArchiveFiltersPanel;
class DeletedArchiveTableModel;
class PremiumDataTable;
class ProgressSpinner;
class ThemedText;
class TintedNotice;
struct DeletedArchiveState;

// The archive of soft-deleted shipments ("/shipments/deleted"): one page at a time with who deleted each
// and why, searched and filtered by status. The platform owner, administrators and operation staff
// restore a shipment that is not financially closed; everyone else reads. The list, its filters and
// paging live in the archive controller, so the screen holds none of them.
class DeletedShipmentsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit DeletedShipmentsScreen(QWidget* parent = nullptr);

    // "Showing 51–100 of 120 deleted shipments" for the state's page; all 0 without rows.
    static QString rangeText(const DeletedArchiveState& state);

    // Asks for the restore note, restores, reloads the archive and reports its own outcome.
    QCoro::Task<> restoreShipment(Shipment shipment);

    PremiumDataTable* table() const { return table_; }

protected:
    void retranslateUi() override;

private:
    const DeletedArchiveState& archive() const;
    bool isBusy() const;
    void showState();
    void showRows();

    std::optional<UserRole> role_;
    bool restoring_ = false;  // the shipment controller is busy
    TintedNotice* errorPanel_;
    ThemedText* range_;
    AppIconButton* refresh_;
    ArchiveFiltersPanel* filters_;
    DeletedArchiveTableModel* model_;
    PremiumDataTable* table_;
    QWidget* footer_;
    AppIconButton* previous_;
    AppIconButton* next_;
    ProgressSpinner* footerSpinner_;
};

}  // namespace tarvo
