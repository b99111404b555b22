#pragma once

#include "core/models/shipment_status.h"
#include "core/widgets/dialogs/courier_proof_photo.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/view/view.h"

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtGui/QImage>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QPlainTextEdit;
class QStackedWidget;

namespace tarvo {

class PaintedButton;
class RebuiltRegion;

// One reason of the problem sheet's first page, its texts in the language in force when it was made.
struct CourierProblemOption {
    QString key;  // the quick status's name
    QString label;
    QString icon;
    ShipmentStatus status = ShipmentStatus::rescheduled;
    QString reason;
    bool asksRequestedDay = false;
};

// The seven reasons the sheet offers, in their order.
QList<CourierProblemOption> courierProblemOptions();

enum class CourierProblemSheetAction { saved, openFullForm };

struct CourierProblemSheetResult {
    CourierProblemSheetAction action;
    std::optional<CourierProblemOption> option;  // none: "Other reason"
};

// What the sheet hands its caller to record.
struct CourierProblemSubmission {
    ShipmentStatus status;
    QString failureReason;
    double collectedAmount = 0;
    QString notes;
    std::optional<QByteArray> photoBytes;
};

enum class CourierRequestedDay { tomorrow, afterTomorrow, pick };

// The not-delivered sheet: what happened, picked from a grid of reasons (or "Other reason" for the full
// form), then the details the reason allows (the day the consignee asked for, the shipping fee on a
// refusal, a photo, notes) and Confirm. It knows nothing of the backend: `onSubmit` records and answers
// the failure's message, or nothing on success.
class CourierProblemSheet : public View {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool()> hasLoggedContact;
        std::function<void()> onCallCustomer;
        std::function<QCoro::Task<std::optional<QString>>(CourierProblemSubmission)> onSubmit;
        std::function<QDate()> today;
    };

    static QString dayKey(CourierRequestedDay day);
    static QString optionKey(const QString& key);

    CourierProblemSheet(Shipment shipment, QList<CourierProblemOption> options, Hooks hooks, QWidget* parent = nullptr);

    void choose(int optionIndex);
    void back();
    QCoro::Task<void> selectDay(CourierRequestedDay day);
    QCoro::Task<void> pickPhoto();
    QCoro::Task<void> submit();

    const std::optional<CourierProblemOption>& selected() const { return selected_; }
    std::optional<QDate> requestedDate() const;
    double collectedAmount() const;
    bool isBusy() const { return busy_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool offersShippingFee() const;
    void drawReasons();
    void drawDetails();

    Shipment shipment_;
    QList<CourierProblemOption> options_;
    Hooks hooks_;
    std::optional<CourierProblemOption> selected_;
    std::optional<CourierRequestedDay> day_;
    std::optional<QDate> picked_;
    bool collectFee_ = false;
    std::optional<CourierProofPhoto> photo_;
    QImage thumbnail_;
    bool busy_ = false;
    std::optional<QString> error_;
    int columns_ = 0;
    QStackedWidget* pages_;
    RebuiltRegion* reasons_;
    RebuiltRegion* details_;
    QPlainTextEdit* notes_;
};

// Opens the sheet over the context; the result that closed it, nothing when dismissed.
QCoro::Task<std::optional<CourierProblemSheetResult>> showCourierProblemSheetOver(QWidget* context, Shipment shipment,
                                                                                 QList<CourierProblemOption> options,
                                                                                 CourierProblemSheet::Hooks hooks);

}  // namespace tarvo
