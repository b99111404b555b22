#pragma once

#include "features/shipment/data/models/shipment_inquiry.h"
#include "features/shipment/data/models/shipment_page.h"
#include "framework/state/consumer_view.h"

#include <optional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace tarvo {

class AppButton;
class AppIconButton;

// Finds shipments quickly: a card of filters, one search at a time, and the first 20 matches (newest
// first) as cards, each opening its read-only details. Until the first search, and after a reset, it
// invites a search instead of showing a result.
class ShipmentInquiryScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit ShipmentInquiryScreen(QWidget* parent = nullptr);

    // Searches with what the filter card holds.
    void search();
    // Empties every filter and returns to the invitation; the last result stays hidden.
    void clearFilters();

protected:
    void retranslateUi() override;

private:
    QWidget* buildFilters();
    QWidget* buildResults();
    ShipmentInquiryInputs inputs() const;
    void fillChoices();
    void showPage(const std::optional<ShipmentPage>& page);
    void refreshCount();
    void showSearched();

    QLineEdit* query_;
    QLineEdit* phone_;
    QLineEdit* city_;
    QLineEdit* minCod_;
    QLineEdit* maxCod_;
    QComboBox* status_;
    QComboBox* merchant_;
    QComboBox* courier_;
    QComboBox* service_;
    AppButton* searchButton_;
    AppIconButton* refresh_;
    QStackedWidget* results_;
    QWidget* invitation_;
    QWidget* found_;
    QLabel* count_;
    QBoxLayout* cards_;
    std::optional<ShipmentPage> page_;
    bool hasSearched_ = false;
};

}  // namespace tarvo
