/*
 * Shows payout requests, merchant invoices and transactions as lists of tiles, and carries out the
 * approvals and payouts started from them. Provider data reaches the show callbacks, which build
 * tiles from callables, so texts and sums follow the language without a rebuild. A press goes
 * through launch to a coroutine, which runs the wallet controller's change inside runChange. The
 * invoices tab also watches the wallet controller's state, to hold back its payout buttons while a
 * change is under way.
 */
#include "features/finance/presentation/accounting/admin_accounting_tabs.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/finance/presentation/accounting/accounting_panel_tile.h"
#include "features/finance/presentation/accounting/admin_accounting_texts.h"
#include "features/finance/presentation/invoices/invoice_export_step.h"
#include "features/finance/presentation/shared/finance_money.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/finance_fields.h"
#include "features/money/data/models/financial_transaction.h"
#include "features/money/presentation/providers/wallet_controller.h"
#include "features/money/presentation/providers/wallet_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

// The lists' texts are Arabic in both languages, except where a pair is given.
namespace tarvo {

namespace {

// Made without a handler, because the callers' handlers capture the finished button and can only
// be set afterwards.
AppButton* compactButton(const QString& key, const QString& label, AppButtonVariant variant) {
    auto* button = withKey(new AppButton(label, nullptr, variant), key);
    button->setCompact(true);
    return button;
}

}  // namespace

AdminPendingRequestsTab::AdminPendingRequestsTab(QWidget* parent) : ConsumerView(parent), list_(new RebuiltRegion) {
    setObjectName(u"admin_pending_requests_tab"_s);
    auto* view = new AsyncValueView(
        adminTransactionsProvider, list_,
        {.show =
             [this](const QList<FinancialTransaction>& requests) {
                 std::vector<LayoutItem> cards;
                 for (const FinancialTransaction& request : requests) {
                     // Keyed by the request's id, so a request keeps its key when others before it
                     // leave the list.
                     const QString key = u"pending_request_"_s + request.id;
                     AppButton* approve =
                         bindText(compactButton(key + u"_approve"_s, QString(), AppButtonVariant::primary), u"اعتماد"_s,
                                  u"Approve"_s);
                     // Inside the lambda the captured button `approve` hides the method of that
                     // name, so the call needs `this->`. The id is copied because the loop's
                     // `request` does not last until the press.
                     approve->setOnPressed([this, id = request.id, approve] {
                         launch(this->approve(id, approve), "Approving a payout request");
                     });
                     cards.emplace_back(accountingPanelTile(
                         key, [request] { return pendingRequestTitle(request, AppLocaleRegistry::isEn()); },
                         [request] {
                             // The sum is formatted on each call, along with the language check,
                             // so both change together.
                             return pendingRequestSubtitle(request, AppLocaleRegistry::isEn(), financeMoney(request.amount));
                         },
                         approve));
                 }
                 showAccountingCards(list_, std::move(cards), AppSpace::s10);
             },
         .isEmpty = [](const QList<FinancialTransaction>& requests) { return requests.isEmpty(); },
         .empty = {.title = bilingual(u"مفيش طلبات مستنية"_s, u"No pending requests"_s),
                   .icon = financeMutedIcon(u"pending_actions"_s)},
         .loading = bilingual(u"جاري تحميل الطلبات المعلقة"_s, u"Loading pending requests"_s),
         .errorTitle = bilingual(u"خطأ"_s, u"Error"_s)},
        nullptr, container());
    Column{accountingTabBody(u"admin_pending_requests_list"_s, view)}.attachTo(this);
}

// Takes the id by value, so the coroutine's frame owns it while the inner callable refers to it.
// The tile is not removed here: the list changes when adminTransactionsProvider delivers a new
// one.
QCoro::Task<> AdminPendingRequestsTab::approve(QString requestId, AppButton* pressed) {
    WalletController& controller = read(walletControllerProvider.notifier());
    co_await runChange(this,
                       {.busy = pressed, .success = bilingual(u"العملية اتعتمدت"_s, u"The operation was approved"_s)},
                       [&] { return controller.approveTransaction(requestId); });
}

AdminInvoicesTab::AdminInvoicesTab(QWidget* parent) : ConsumerView(parent), list_(new RebuiltRegion) {
    setObjectName(u"admin_invoices_tab"_s);
    auto* view = new AsyncValueView(
        merchantInvoicesProvider, list_,
        {.show =
             [this](const QList<Json>& invoices) {
                 // setContent is about to replace the old cards along with their buttons. Clearing
                 // first leaves releases_ with only the buttons made in this pass; otherwise
                 // setReleasesEnabled would go on using pointers from the previous list.
                 releases_.clear();
                 std::vector<LayoutItem> cards;
                 for (const Json& invoice : invoices) {
                     // Read once per invoice; the formatting stays inside the callable, where it
                     // follows the language.
                     const double net = FinanceFields(invoice).amount("net_payout");
                     cards.emplace_back(accountingPanelTile(
                         u"admin_invoice_"_s + FinanceFields(invoice).text("id"),
                         [invoice] { return accountingInvoiceTitle(invoice); },
                         [invoice, net] { return accountingInvoiceSubtitle(invoice, financeMoney(net)); }, nullptr,
                         invoiceActions(invoice)));
                 }
                 // The buttons are new and know nothing of a change already running, so the last
                 // known wallet state is applied to them before they are shown.
                 setReleasesEnabled();
                 showAccountingCards(list_, std::move(cards), AppSpace::s10);
             },
         .isEmpty = [](const QList<Json>& invoices) { return invoices.isEmpty(); },
         .empty = {.title = bilingual(u"لسه مفيش فواتير"_s, u"No invoices yet"_s),
                   .icon = financeMutedIcon(u"receipt"_s)},
         .loading = bilingual(u"جاري تحميل الفواتير"_s, u"Loading invoices"_s),
         .errorTitle = bilingual(u"مقدرناش نحمل الفواتير"_s, u"We could not load the invoices"_s)},
        nullptr, container());
    Column{accountingTabBody(u"admin_invoices_list"_s, view)}.attachTo(this);
    // Keeps the state in walletBusy_ as well as applying it, since the list and the wallet state
    // can arrive in either order: buttons made later get it from the show callback.
    watch(walletControllerProvider, [this](const WalletController::State& state) {
        walletBusy_ = state.isLoading();
        setReleasesEnabled();
    });
}

// Builds the row of buttons under an invoice and, as a side effect, records its payout button in
// releases_. It therefore belongs inside the show callback, between clearing that list and
// setReleasesEnabled.
QWidget* AdminInvoicesTab::invoiceActions(const Json& invoice) {
    const QString id = FinanceFields(invoice).text("id");
    const QString key = u"admin_invoice_"_s + id;
    // "PDF" and "Excel" read the same in both languages, so these labels are plain strings and not
    // bound.
    AppButton* pdf = compactButton(key + u"_pdf"_s, u"PDF"_s, AppButtonVariant::secondary);
    AppButton* excel = compactButton(key + u"_excel"_s, u"Excel"_s, AppButtonVariant::secondary);
    // The invoice is captured by value because the export runs on a later press, after the loaded
    // list's reference has ended.
    pdf->setOnPressed([this, invoice, pdf] {
        launch(exportMerchantInvoice(this, container(), invoice, InvoiceExportFormat::pdf, pdf), "Exporting an invoice");
    });
    excel->setOnPressed([this, invoice, excel] {
        launch(exportMerchantInvoice(this, container(), invoice, InvoiceExportFormat::excel, excel),
               "Exporting an invoice");
    });
    std::vector<LayoutItem> actions{pdf, excel};
    // With a release time set, the invoice gets a green chip in place of the button, so this page
    // offers no second payout for it. Without one it gets the button.
    if (FinanceFields(invoice).isSet("payout_released_at")) {
        actions.emplace_back(bindText(accountingStatusChip(key + u"_released"_s, QString(), FinanceTone::green),
                                      &AppStatusChip::setLabel, u"اتصرف"_s, u"Paid"_s));
    } else {
        AppButton* release = bindText(compactButton(key + u"_release"_s, QString(), AppButtonVariant::primary),
                                      u"اصرف المستحق"_s, u"Pay Out"_s);
        release->setOnPressed([this, id, release] { launch(this->release(id, release), "Releasing an invoice payout"); });
        releases_ << release;
        actions.emplace_back(release);
    }
    return Wrap{std::move(actions)}.spacing(AppSpace::s8).build();
}

void AdminInvoicesTab::setReleasesEnabled() {
    // Acts on all the payout buttons at once: while one payout is loading, the other invoices'
    // buttons are disabled too. With no unpaid invoice in the list it does nothing.
    for (AppButton* button : releases_) button->setEnabled(!walletBusy_);
}

// Runs the payout with the pressed button busy, then reports the transaction number. The success
// text is not passed to runChange, as approve does, because it contains the value that the change
// returns.
QCoro::Task<> AdminInvoicesTab::release(QString invoiceId, AppButton* pressed) {
    WalletController& controller = read(walletControllerProvider.notifier());
    const auto change = co_await runChange(this, {.busy = pressed},
                                           [&] { return controller.releaseMerchantInvoicePayout(invoiceId, u"صرف من شاشة المحاسبة"_s); });
    // value() is read only after success, since a failed change has no transaction number to show.
    if (change.succeeded())
        AppSnackbars::success(
            this,
            trText(u"المستحق اتصرف. رقم الحركة: "_s, u"Payout released. Transaction number: "_s) + change.value());
}

// A read-only list: the trailing place of the tile holds a status chip where the other tabs have
// buttons, or nothing.
AdminTransactionsTab::AdminTransactionsTab(QWidget* parent) : ConsumerView(parent), list_(new RebuiltRegion) {
    setObjectName(u"admin_transactions_tab"_s);
    auto* view = new AsyncValueView(
        allTransactionsProvider, list_,
        {.show =
             [this](const QList<Json>& transactions) {
                 std::vector<LayoutItem> cards;
                 int index = 0;
                 for (const Json& transaction : transactions) {
                     const FinanceFields fields(transaction);
                     // Keys here count positions, unlike the id keys of the requests and invoices,
                     // so they shift when a newer transaction comes in ahead.
                     const QString key = u"admin_transaction_%1"_s.arg(index++);
                     const QString status = fields.text("status");
                     const double amount = fields.amount("amount");
                     cards.emplace_back(accountingPanelTile(
                         key,
                         [transaction, amount] {
                             return accountingTransactionTitle(transaction, financeMoney(amount));
                         },
                         [transaction] { return accountingTransactionSubtitle(transaction); },
                         bindText(accountingStatusChip(key + u"_status"_s, QString(), accountingStatusTone(status)),
                                  &AppStatusChip::setLabel, [status] { return accountingStatusLabel(status); })));
                 }
                 showAccountingCards(list_, std::move(cards), AppSpace::s10);
             },
         .isEmpty = [](const QList<Json>& transactions) { return transactions.isEmpty(); },
         .empty = {.title = bilingual(u"مفيش حركات"_s, u"No transactions"_s),
                   .icon = financeMutedIcon(u"swap_horiz"_s)},
         .loading = bilingual(u"جاري تحميل الحركات"_s, u"Loading transactions"_s),
         .errorTitle = bilingual(u"مقدرناش نحمل الحركات"_s, u"We could not load the transactions"_s)},
        nullptr, container());
    Column{accountingTabBody(u"admin_transactions_list"_s, view)}.attachTo(this);
}

}  // namespace tarvo
