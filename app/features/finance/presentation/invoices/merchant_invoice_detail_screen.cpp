/*
 * Shows one invoice with one page of its lines under a fixed title bar. showLinesPage puts a new
 * async view into the region below the bar; once the detail arrives, it is kept in loaded_ and
 * laid out as cards. The title bar's actions and the confirm flow work on that shared state:
 * loaded_, linesPage_, confirming_ and confirm_, the last pointing to a button inside the current
 * body and so needing a reset whenever the body is replaced.
 */
#include "features/finance/presentation/invoices/merchant_invoice_detail_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/refresh_counters.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/finance/presentation/invoices/invoice_detail_cards.h"
#include "features/finance/presentation/shared/finance_empty_state.h"
#include "features/finance/presentation/shared/finance_error_state.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/repositories/finance_repository.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {
constexpr int invoiceDetailMaxWidth = 960;
}  // namespace

// The region has to exist before showLinesPage(0), which fills it and so starts the first read.
MerchantInvoiceDetailScreen::MerchantInvoiceDetailScreen(QString invoiceId, bool merchantView, QWidget* parent)
    : ConsumerView(parent), invoiceId_(std::move(invoiceId)), merchantView_(merchantView) {
    setObjectName(u"merchant_invoice_detail_screen"_s);
    pageState_ = new RebuiltRegion;
    Column{titleBar(), Flex{1, pageState_}}.attachTo(this);
    showLinesPage(0);
}

QWidget* MerchantInvoiceDetailScreen::titleBar() {
    auto* header = withKey(new AppPageHeader, u"invoice_detail_header"_s);
    bindText(header, &AppPageHeader::setTitle,
             merchantView_ ? bilingual(u"تفاصيل فاتورتي"_s, u"My Invoice Details"_s)
                           : bilingual(u"تفاصيل فاتورة التاجر"_s, u"Merchant Invoice Details"_s));
    header->setBack([this] { goBack(); }, u"invoice_detail_back"_s);
    QList<QWidget*> actions;
    // Only staff get this button; the merchant's bar has the refresh action alone.
    if (!merchantView_) {
        auto* transactions = new AppButton(
            {},
            [this] {
                // The title bar is there before the invoice is, so a press while loading, or for
                // an invoice that was not found or has no merchant id, does nothing.
                if (loaded_ && loaded_->invoice && !loaded_->invoice->merchantId.isEmpty())
                    read(routerProvider)->go(merchantTransactionsRoute(loaded_->invoice->merchantId));
            },
            AppButtonVariant::tertiary);
        actions << bindText(withKey(transactions, u"invoice_detail_transactions"_s), u"حركات التاجر"_s,
                            u"Merchant Transactions"_s);
    }
    actions << bindToolTip(withKey(new AppIconButton(AppGlyph::refresh, {}, [this] { reload(); }),
                                   u"invoice_detail_refresh"_s),
                           u"تحديث"_s, u"Refresh"_s);
    header->setActions(actions);
    return header;
}

// The fallback is the list that belongs to the view, so a merchant is not sent to the staff list.
void MerchantInvoiceDetailScreen::goBack() {
    const auto router = read(routerProvider);
    router->popOr(merchantView_ ? merchantInvoicesRoute() : financeInvoicesRoute());
}

// The key must equal the one pageState() watches, id and lines page together; with another page
// number the refresh would leave the shown page as it is. Other pages of the invoice are not
// invalidated.
void MerchantInvoiceDetailScreen::reload() {
    container().invalidate(merchantInvoiceDetailProvider({invoiceId_, linesPage_}));
}

// The old detail and the pointer to its button are dropped before the content that holds the
// button is replaced. Until the new page arrives, the transactions action therefore has nothing to
// open and setConfirming touches no button.
void MerchantInvoiceDetailScreen::showLinesPage(int page) {
    linesPage_ = page;
    loaded_.reset();
    confirm_ = nullptr;
    pageState_->setContent(pageState());
}

QWidget* MerchantInvoiceDetailScreen::pageState() {
    // Each call makes its own inner region, and the callback below captures that one, so the
    // result of one lines page is not drawn into the region of another.
    auto* content = new RebuiltRegion;
    const auto show = [this, content](const MerchantInvoiceDetail& detail) {
        loaded_ = detail;
        // A refresh can bring a new detail for the same page, so the pointer is cleared again
        // here; invoiceBody sets it only if the new invoice still needs confirming.
        confirm_ = nullptr;
        // This is the check that lets invoiceBody dereference detail.invoice without testing it.
        if (!detail.found || !detail.invoice)
            return content->setContent(new FinanceEmptyState(
                bilingual(u"الفاتورة مش متاحة"_s, u"Invoice Unavailable"_s),
                bilingual(u"ممكن تكون اتمسحت، أو تبع شركة أو تاجر تاني مش مسموحلك تشوفه."_s,
                          u"This invoice may have been removed or belongs to another tenant/merchant."_s),
                materialIcon(u"search_off"_s, [] { return AppColors::textSubOn(); })));
        auto* body = withKey(new AppPageBody(invoiceBody(detail), invoiceDetailMaxWidth), u"invoice_detail_body"_s);
        body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
        content->setContent(body);
    };
    return new AsyncValueView(merchantInvoiceDetailProvider({invoiceId_, linesPage_}), content,
                              {.show = show,
                               .loading = bilingual(u"جاري تحميل الفاتورة"_s, u"Loading invoice details..."_s),
                               .errorPage = financeErrorPage([this] { reload(); })},
                              nullptr, container());
}

// Requires detail.invoice to be set. The blocks appear in the order they are added, with the
// confirm button, if any, above the cards.
QWidget* MerchantInvoiceDetailScreen::invoiceBody(const MerchantInvoiceDetail& detail) {
    std::vector<LayoutItem> blocks;
    const MerchantInvoiceRow& invoice = *detail.invoice;
    // All three conditions must hold: the merchant's own view, no confirmation yet and the exact
    // status "issued". Otherwise confirm_ stays null.
    if (merchantView_ && !invoice.merchantConfirmedAt && invoice.status == u"issued") {
        confirm_ = new AppButton({}, [this] { launch(confirmInvoice(), "Confirming a settlement statement"); },
                                 AppButtonVariant::primary);
        confirm_->setIcon(materialIcon(u"check"_s, [] { return AppPalette::white; }));
        // The body can be rebuilt while a request is running, so the new button takes over the
        // current state instead of starting out enabled.
        setConfirming(confirming_);
        blocks.emplace_back(withKey(confirm_, u"invoice_detail_confirm"_s));
    }
    blocks.emplace_back(new InvoiceHeaderCard(invoice, detail, merchantView_));
    blocks.emplace_back(new InvoiceMoneyCard(invoice, detail));
    if (!merchantView_ && InvoiceLedgerCard::hasContent(detail)) blocks.emplace_back(new InvoiceLedgerCard(detail));
    // The pager callbacks read linesPage_ when pressed: from page 2 they lead to 1 or 3.
    // showLinesPage stores the number before the next read is keyed by it.
    blocks.emplace_back(new InvoiceLinesCard(
        detail, linesPage_, [this] { showLinesPage(linesPage_ - 1); }, [this] { showLinesPage(linesPage_ + 1); }));
    blocks.emplace_back(Stretch{});
    return Column{std::move(blocks)}.spacing(AppSpace::s12).build();
}

// The flag is stored even when there is no button, because confirmInvoice uses it as its guard and
// invoiceBody applies it to the next button.
void MerchantInvoiceDetailScreen::setConfirming(bool confirming) {
    confirming_ = confirming;
    if (!confirm_) return;
    confirm_->setEnabled(!confirming);
    bindText(confirm_, confirming ? bilingual(u"جاري التأكيد"_s, u"Confirming..."_s)
                                  : bilingual(u"أكد كشف التسوية"_s, u"Confirm Settlement Statement"_s));
}

QCoro::Task<> MerchantInvoiceDetailScreen::confirmInvoice() {
    if (confirming_) co_return;
    // The screen can be closed while the question is open, so the guarded pointer is tested before
    // members are used again.
    QPointer self(this);
    const bool accepted = co_await AppConfirmDialog::show(
        this, trText(u"تأكيد كشف التسوية"_s, u"Confirm Settlement Statement"_s),
        trText(u"راجعت الشحنات والمبالغ، وموافق على الكشف؟"_s,
               u"Have you reviewed the line items and verified the net settlement balance?"_s),
        materialIcon(u"receipt_long"_s, [] { return AppPalette::white; }),
        trText(u"موافق على الكشف"_s, u"Confirm Statement"_s));
    // confirming_ is tested a second time because it is not yet set while the question is open. If
    // two questions were opened and both accepted, the second one stops here while the first
    // request is running.
    if (!self || !accepted || confirming_) co_return;
    setConfirming(true);
    const auto repository = read(financeRepositoryProvider);
    // The exception is kept rather than handled in the catch block, so success and failure both
    // reach the message and the final setConfirming(false), which makes a retry possible.
    std::exception_ptr failure;
    try {
        co_await repository->confirmInvoice(invoiceId_);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) container().read(financeRefreshProvider.notifier()).bump();
    if (!self) co_return;
    if (failure)
        AppSnackbars::error(this, trText(u"الكشف ما اتأكدش: "_s, u"Failed to confirm settlement statement: "_s) +
                                      friendlyErrorMessage(failure));
    else
        AppSnackbars::success(this, trText(u"تم تأكيد كشف التسوية."_s, u"Settlement statement confirmed."_s));
    setConfirming(false);
}

}  // namespace tarvo
