#pragma once

#include "core/widgets/dialogs/courier_proof_photo.h"
#include "features/sacks/presentation/courier/courier_sack_picking.h"
#include "framework/platform/location_plugin.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QLineEdit;
class QStackedWidget;

namespace tarvo {

class AppButton;
class AppEmptyView;
class LazyList;
template <typename T>
class LazyListItems;

// What the courier's sacks page reaches outside itself; tests give their own.
struct CourierSacksServices {
    std::function<QCoro::Task<std::optional<CourierProofPhoto>>(QWidget* context)> pickPhoto;
    std::function<QCoro::Task<std::optional<QString>>(QWidget* context)> askRecipient;
    std::function<QCoro::Task<std::optional<QString>>(QWidget* context)> scanLabel;
    std::function<QCoro::Task<std::optional<GeoPosition>>()> locate;
    // How long the handover waits for the position before it goes without one.
    std::chrono::milliseconds positionLimit = std::chrono::seconds(6);

    // The courier workspace's photo picker, the receiver dialog, the shared scanner and the device position.
    static CourierSacksServices standard();
};

// The courier's own sacks ("/courier/sacks", without the shell): pickup or delivery (the mode chosen,
// else pickup while any sack waits for its pickup photo), the candidates grouped with three-state group
// checks, picking by typed or scanned code, and one photographed handover of the selection. The action
// is busy from its first press until the handover ends; a failed handover keeps the selection and its
// handover id, so pressing again sends the same id with a new photo.
class CourierSacksScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit CourierSacksScreen(CourierSacksServices services = CourierSacksServices::standard(),
                                QWidget* parent = nullptr);
    ~CourierSacksScreen() override;

    SackHandoverMode mode() const;
    const QStringList& selection() const { return selection_; }
    const std::optional<QString>& pendingHandoverId() const { return pendingId_; }
    bool isBusy() const { return busy_; }
    LazyList* list() const { return list_; }

protected:
    void retranslateUi() override;

private:
    void showSacks(const QList<Sack>& sacks);
    void redraw();
    void setMode(SackHandoverMode mode);
    void toggle(const QString& sackId, bool selected);
    void toggleGroup(const CourierSackGroup& group);
    void pickByCode(const QString& code);
    QCoro::Task<> scan();
    QCoro::Task<> confirm();
    void setBusy(bool busy);
    void snack(const QString& text, bool error = false);
    void refresh();
    QList<Sack> candidates() const;

    CourierSacksServices services_;
    QList<Sack> sacks_;
    std::optional<SackHandoverMode> chosenMode_;
    QStringList selection_;
    std::optional<QString> pendingId_;
    bool busy_ = false;
    std::unique_ptr<LazyListItems<CourierSackGroup>> groups_;
    AppButton* pickup_;
    AppButton* delivery_;
    QWidget* state_ = nullptr;
    QLineEdit* code_;
    QStackedWidget* listArea_;
    LazyList* list_;
    AppEmptyView* empty_;
    AppButton* action_;
};

}  // namespace tarvo
