#pragma once

#include "core/models/shipment_status.h"
#include "framework/view/view.h"

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;

namespace tarvo {

// The archive's filter card: the search, one status or all, and "Clear Filters", which also empties
// the search field so no hidden text keeps filtering. It keeps no filter: it shows the status it is
// given and reports each change.
class ArchiveFiltersPanel : public View {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(const QString&)> search;  // the text as typed
        std::function<void(std::optional<ShipmentStatus>)> status;
        std::function<void()> clear;
    };
    // The statuses offered after "All Statuses", in order.
    static const QList<ShipmentStatus>& offeredStatuses();

    explicit ArchiveFiltersPanel(Callbacks callbacks, QWidget* parent = nullptr);

    void showStatus(std::optional<ShipmentStatus> status);
    QLineEdit* searchField() const { return search_; }
    QComboBox* statusField() const { return status_; }

protected:
    void retranslateUi() override;

private:
    Callbacks callbacks_;
    std::optional<ShipmentStatus> shown_;
    QLineEdit* search_;
    QComboBox* status_;
};

}  // namespace tarvo
