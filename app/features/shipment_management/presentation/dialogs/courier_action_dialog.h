#pragma once

#include "features/courier_tracking/data/models/courier_profile_summary.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QComboBox;
class QLabel;

namespace tarvo {

class AppButton;

// What the courier picker acts on and says.
struct CourierActionParts {
    QString title;
    QString confirmLabel;
    QList<Shipment> shipments;
    // Called with the chosen courier id and the dialog's content; it closes the dialog itself.
    std::function<QCoro::Task<>(QString courierId, QWidget* dialog)> action;
    // The preview line for the chosen courier's name; none for no preview.
    std::function<QString(const QString& courierName)> confirmationPreview;
    // Built into the dialog above everything else; none for no notice.
    std::function<QWidget*()> infoWidget;
    std::optional<QString> initialCourierId;
};

// The shared courier picker: the count and COD total of the shipments and the company's couriers in
// directory order. Confirm runs the action with the chosen id (even an initial one the directory does
// not hold); with none chosen it asks for one.
class CourierActionDialog : public ConsumerView {
    Q_OBJECT
public:
    explicit CourierActionDialog(CourierActionParts parts, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;
    const QString& chosenCourierId() const { return chosen_; }

protected:
    void retranslateUi() override;

private:
    void refresh();
    QCoro::Task<> confirm();

    CourierActionParts parts_;
    QString chosen_;
    QWidget* loading_;
    QLabel* failure_;
    QWidget* loaded_;
    QComboBox* couriers_;
    QLabel* noCouriers_;
    QLabel* preview_;
    AppButton* cancel_;
    AppButton* confirm_;
};

// Opens the picker over `context`; completes when it has closed.
QCoro::Task<> showCourierActionDialog(QWidget* context, CourierActionParts parts);

}  // namespace tarvo
