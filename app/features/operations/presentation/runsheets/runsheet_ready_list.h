#pragma once

#include "framework/view/lazy_list_model.h"

#include "features/operations/presentation/runsheets/runsheet_creation_rules.h"
#include "framework/state/async_value.h"
#include "framework/view/view.h"

#include <QtCore/QHash>
#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QVBoxLayout;

namespace tarvo {

class LazyList;
class RebuiltRegion;

// The list part of runsheet creation: the branch's shipments that are ready for a runsheet under their
// header (intake and refresh), the search, select-all and one pick tile each, the picked shipments the
// list does not hold listed first. Before the branch's list was asked for it only says what to do. It
// holds the search text; what is picked belongs to the page, which tells it after every change. The
// tiles stand on a lazy list: the search and the picks re-bind them, only those in view are made.
class RunsheetReadyList : public View {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(const Shipment&, bool)> toggle;
        std::function<void(const QList<Shipment>&, bool)> pickAllShown;
        std::function<void()> refresh;
        std::function<void()> openIntake;
    };

    RunsheetReadyList(const RunsheetPick& pick, Handlers handlers, QWidget* parent = nullptr);

    // The branch's list as it stands; none before it was asked for.
    void setReady(std::optional<AsyncValue<QList<Shipment>>> ready);
    // The page's pick changed: the tiles and select-all follow it.
    void pickChanged();
    QString search() const;

protected:
    void retranslateUi() override;

private:
    void rebuild();
    QList<Shipment> readyShipments() const;
    QList<Shipment> shown() const;
    QWidget* header(bool loading, qsizetype readyCount);

    const RunsheetPick& pick_;
    Handlers handlers_;
    std::optional<AsyncValue<QList<Shipment>>> ready_;
    QLineEdit* search_;
    QWidget* searchBox_;
    RebuiltRegion* top_;
    RebuiltRegion* rows_;
    QCheckBox* pickAll_ = nullptr;
    LazyListItems<Shipment> shown_{[](const Shipment& shipment) { return shipment.id; }};
    LazyList* tiles_;
};

}  // namespace tarvo
