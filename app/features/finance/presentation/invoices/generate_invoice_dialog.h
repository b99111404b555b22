#pragma once

#include "core/utils/json.h"
#include "framework/state/async_value.h"
#include "framework/view/view.h"

#include <QtCore/QDate>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AccountingDateButton;
class AppButton;
class ProviderContainer;
class RebuiltRegion;

// The form of the accounting page's invoice generation: a merchant of the company and a period, the
// current month to begin with. It shows the merchant list as it stands (and follows it while it
// loads); "اعمل الفاتورة" can be pressed only with a merchant chosen and is busy while the invoice is
// issued. A refusal keeps the dialog and its choices, with the friendly message. Its texts are Arabic
// in both languages.
class GenerateInvoiceForm : public View {
    Q_OBJECT
public:
    GenerateInvoiceForm(ProviderContainer& container, std::function<QDate()> today = &QDate::currentDate,
                        QWidget* parent = nullptr);
    ~GenerateInvoiceForm() override;

    QList<QWidget*> actions() const;
    QDate periodStart() const { return start_; }
    QDate periodEnd() const { return end_; }

private:
    void showMerchants(const AsyncValue<QList<Json>>& merchants);
    QCoro::Task<> generate();

    ProviderContainer& container_;
    std::function<QDate()> today_;
    std::optional<QString> merchantId_;
    QDate start_;
    QDate end_;
    RebuiltRegion* content_;
    AppButton* cancel_;
    AppButton* generate_;
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

// Opens the dialog over the accounting page; true once an invoice was issued and the success shown.
QCoro::Task<bool> showGenerateInvoiceDialog(QWidget* context, ProviderContainer& container,
                                            std::function<QDate()> today = &QDate::currentDate);

}  // namespace tarvo
