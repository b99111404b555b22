#pragma once

#include "features/shipment/data/models/shipment_query.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class AppButton;
class RebuiltRegion;

// The search and filter card of the shipment table: the search field, a chip for every active filter
// (its cross removes it), and the advanced filters (city, status, merchant, courier, service, in transit,
// COD bounds). It holds no filter of its own: it shows the query and the screen's four fields, and reports
// each choice to the screen.
class ShipmentFiltersPanel : public ConsumerView {
    Q_OBJECT
public:
    struct Fields {
        QLineEdit* search;
        QLineEdit* city;
        QLineEdit* minCod;
        QLineEdit* maxCod;
    };
    struct Callbacks {
        std::function<void(std::optional<ShipmentStatus>)> status;
        std::function<void(std::optional<QString>)> merchant;
        std::function<void(std::optional<QString>)> courier;
        std::function<void(std::optional<QString>)> service;
        std::function<void(bool)> inTransit;
        std::function<void()> reset;
    };

    ShipmentFiltersPanel(Fields fields, bool showMerchantAndCourier, Callbacks callbacks, QWidget* parent = nullptr);

    // The merchant and courier choices are offered to every role but merchants.
    void setMerchantAndCourierShown(bool shown);
    // Shows the query's filters (and the fields' texts) as chips, counts and choices.
    void showQuery(const ShipmentQuery& query);

    // The active filters besides the search (texts as typed, trimmed).
    int advancedCount() const;
    QStringList chipLabels() const;
    bool isAdvancedOpen() const;

protected:
    void retranslateUi() override;

private:
    struct Chip {
        QString label;
        std::function<void()> remove;
    };
    QList<Chip> activeChips() const;
    QString merchantLabel(const QString& id) const;
    void rebuildChips();
    void fillChoices();

    Fields fields_;
    bool showMerchantAndCourier_;
    Callbacks callbacks_;
    ShipmentQuery query_;
    QList<std::pair<QString, QString>> merchants_;  // id, label
    QLabel* countPill_;
    RebuiltRegion* chipRow_;
    QPushButton* advancedToggle_;
    QWidget* advanced_;
    QComboBox* status_;
    QComboBox* merchant_;
    QComboBox* courier_;
    QComboBox* service_;
    QPushButton* inTransit_;
    bool advancedTouched_ = false;
};

}  // namespace tarvo
