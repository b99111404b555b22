#pragma once

#include "features/money/data/models/merchant_invoice_detail.h"
#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class RebuiltRegion;

// "/finance/invoices/<id>" (staff) and "/merchant/invoices/<id>" (the merchant's own): one invoice, read
// with one page of its 25-line pages, under its own title bar. The merchant confirms an issued invoice
// here; staff go on to the merchant's transactions.
class MerchantInvoiceDetailScreen : public ConsumerView {
    Q_OBJECT
public:
    MerchantInvoiceDetailScreen(QString invoiceId, bool merchantView, QWidget* parent = nullptr);

    int linesPage() const { return linesPage_; }
    // The invoice's lines page shown; the lines card's pager moves through here.
    void showLinesPage(int page);

    // Asks the merchant to confirm the statement, then confirms it: one request per accepted question,
    // the button busy meanwhile.
    QCoro::Task<> confirmInvoice();

private:
    QWidget* titleBar();
    QWidget* pageState();
    QWidget* invoiceBody(const MerchantInvoiceDetail& detail);
    void reload();
    void goBack();
    void setConfirming(bool confirming);

    QString invoiceId_;
    bool merchantView_;
    int linesPage_ = 0;
    bool confirming_ = false;
    std::optional<MerchantInvoiceDetail> loaded_;
    RebuiltRegion* pageState_;
    AppButton* confirm_ = nullptr;
};

}  // namespace tarvo
