#pragma once

#include "features/operations/data/models/warehouse/intake_pick_selection.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace tarvo {

class AppButton;
class AppIconButton;
class LazyList;
class ThemedText;

// The foot of the merchant intake tab: the shipments no branch has received yet, to tick the ones that
// arrived and receive them in one go into the chosen branch (chosen by itself when there is only one).
// A search over eight fields shows the first 200 matches; select-all works on what is shown. The rows
// stand on a lazy list: the search changes what it shows, and only the rows in view are made. While
// busy nothing in it can be changed.
class IntakePickList : public ConsumerView {
    Q_OBJECT
public:
    // Receives the ticked shipments, in ticking order, into the branch; returns when done.
    using Receive = std::function<QCoro::Task<>(QList<Shipment> ticked, std::optional<qint64> hubId)>;

    explicit IntakePickList(Receive receive, QWidget* parent = nullptr);

    void setBusy(bool busy);
    // Another count reads the list again, keeping the ticks of shipments still in it.
    void setRefreshCount(int count);
    void setSearch(const QString& text);

    const IntakePickSelection& selection() const { return selection_; }
    // The shipments the search shows now, in order (made as rows only while in view).
    QList<Shipment> shownShipments() const;

protected:
    void retranslateUi() override;

private:
    void showShipments(const QList<Shipment>& shipments);
    // The search or the ticks changed: the rows follow.
    void refreshRows();
    void refresh();
    void tick(const QString& id, bool ticked);
    QCoro::Task<> receiveTicked();
    void showBranches();
    std::optional<qint64> branch() const;
    bool needsBranchChoice() const;
    void refreshControls();

    Receive receive_;
    IntakePickSelection selection_;
    bool busy_ = false;
    bool reading_ = true;
    bool keepTicksOnRead_ = false;
    int refreshCount_ = 0;
    QList<qint64> branchIds_;
    QStringList branchNames_;
    std::optional<qint64> chosenBranch_;

    ThemedText* title_;
    AppIconButton* refresh_;
    QComboBox* branches_;
    QLineEdit* search_;
    QProgressBar* progress_;
    QCheckBox* selectAll_;
    // What a row shows: the shipment's place in the read and its tick, so a keystroke or a tick re-binds
    // only the rows it changes.
    struct ShownRow {
        int index;
        bool ticked;
        friend bool operator==(const ShownRow&, const ShownRow&) = default;
    };
    QList<ShownRow> shownRows() const;

    LazyListItems<ShownRow> shown_{[this](const ShownRow& row) { return selection_.shipments()[row.index].id; }};
    LazyList* rows_;
    QLabel* showing_;
    AppButton* receiveButton_;
};

}  // namespace tarvo
