#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/details/shipment_details_actions.h"
#include "framework/view/view.h"

class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;

struct CodEditChoice {
    double amountToCollect = 0;
    QString adminNote;
};

// A new amount to collect (0 or more) with the audit note it needs (3 characters at least; the shipment's
// admin notes at first).
class EditCodDialog : public View {
    Q_OBJECT
public:
    EditCodDialog(const Shipment& shipment, DetailsSubmit<CodEditChoice> submit, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> save();

    DetailsSubmit<CodEditChoice> submit_;
    QLineEdit* amount_;
    QPlainTextEdit* note_;
    AppButton* cancel_;
    AppButton* save_;
};

QCoro::Task<> showEditCodDialog(QWidget* context, const Shipment& shipment, DetailsSubmit<CodEditChoice> submit);

}  // namespace tarvo
