#pragma once

#include "features/seller/data/models/seller_carrier.h"
#include "framework/view/view.h"

#include <QtCore/QSet>
#include <optional>
#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;
class ProviderContainer;

// The form of the add-carrier dialog: the suggested names not yet used as chips, the name and the
// contact number, and the failure line. Add creates the carrier and closes the dialog with it; a
// failure keeps what was typed.
class AddCarrierForm : public View {
    Q_OBJECT
public:
    AddCarrierForm(ProviderContainer& container, const QSet<QString>& existingNames, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> save();
    void setBusy(bool busy);
    void showError(const QString& message);

    ProviderContainer& container_;
    QLineEdit* name_;
    QLineEdit* phone_;
    QLabel* error_;
    QList<AppButton*> suggestions_;
    AppButton* cancel_;
    AppButton* add_;
    bool busy_ = false;
};

// Shows the add-carrier dialog over `context`; the carrier it created, nothing when it was cancelled.
// `existingNames` are the carriers the caller already lists, whose names are not suggested again.
QCoro::Task<std::optional<SellerCarrier>> showAddCarrierDialog(QWidget* context, ProviderContainer& container,
                                                               QSet<QString> existingNames);

}  // namespace tarvo
