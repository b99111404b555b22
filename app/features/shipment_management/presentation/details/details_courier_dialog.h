#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QComboBox;
class QLabel;

namespace tarvo {

class AppButton;

// The details page's own courier assignment: the directory's couriers in its order, headed by "Current
// Courier" when the shipment's courier is not among them. Assign is offered only once a courier is chosen
// (the current one counts); it runs `assign` with the chosen id, which closes the dialog itself.
class DetailsCourierDialog : public ConsumerView {
    Q_OBJECT
public:
    using Assign = std::function<QCoro::Task<>(QString courierId, QWidget* dialog)>;

    DetailsCourierDialog(std::optional<QString> currentCourierId, Assign assign, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

protected:
    void retranslateUi() override;

private:
    void refresh();
    QCoro::Task<> confirm();

    Assign assign_;
    QString chosen_;
    QWidget* loading_;
    QLabel* failure_;
    QWidget* picker_;
    QComboBox* couriers_;
    AppButton* cancel_;
    AppButton* confirm_;
};

QCoro::Task<> showDetailsCourierDialog(QWidget* context, std::optional<QString> currentCourierId,
                                       DetailsCourierDialog::Assign assign);

}  // namespace tarvo
