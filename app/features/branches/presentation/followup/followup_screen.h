#pragma once

#include "core/utils/json.h"
#include "features/branches/data/models/followup_shipment_query.h"
#include "framework/async/debouncer.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <chrono>
#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;

namespace tarvo {

class AppButton;
class AppFilterBar;
class AppPageHeader;
class RebuiltRegion;
class ThemedText;

// "/follow-up": the branches the signed-in account follows, six counters for the chosen one and, on
// demand, its shipments with search and a status filter; each shipment opens its details on top. What
// is shown is the backend's answer for the account; the page itself tests no role.
class FollowupScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds searchDelay{350};

    // How the search waits after a keystroke; a timer of searchDelay unless a test passes its own.
    explicit FollowupScreen(std::unique_ptr<DebounceWait> searchWait = nullptr, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    QComboBox* statusFilter() const { return status_; }

protected:
    void retranslateUi() override;

private:
    void showSummary(const QList<Json>& rows);
    // Draws the chips, counters, title and list from the choices in force; the list key takes the search
    // as it stands now.
    void redraw();
    void showList(const std::optional<FollowupShipmentQuery>& key);
    QWidget* shipmentList(const FollowupShipmentQuery& key);
    void fillStatusChoices();

    AppPageHeader* header_;
    Debouncer searchPause_;
    QList<Json> summary_;
    std::optional<qint64> selectedHubId_;
    std::optional<QString> selectedStatus_;
    bool listHidden_ = true;
    std::optional<FollowupShipmentQuery> listed_;
    RebuiltRegion* chips_;
    RebuiltRegion* metrics_;
    ThemedText* listTitle_;
    AppButton* toggle_;
    QLineEdit* search_ = nullptr;
    QComboBox* status_;
    AppFilterBar* filters_;
    RebuiltRegion* list_;
};

}  // namespace tarvo
