/*
 * Puts together the accounting page: a header with the invoice button over three tabs that load
 * and act on their own. The screen holds no list itself; its only state is the source of today's
 * date, which it hands to the invoice dialog.
 */
#include "features/finance/presentation/accounting/admin_accounting_screen.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "features/finance/presentation/accounting/accounting_tabs.h"
#include "features/finance/presentation/accounting/admin_accounting_tabs.h"
#include "features/finance/presentation/invoices/generate_invoice_dialog.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

// The texts are bound rather than set, so the screen needs no retranslateUi of its own. The button
// starts with an empty label for the same reason: bindText supplies it.
AdminAccountingScreen::AdminAccountingScreen(std::function<QDate()> today, QWidget* parent)
    : ConsumerView(parent), today_(std::move(today)) {
    setObjectName(u"admin_accounting_screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"الحسابات"_s, u"Accounting"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"الطلبات اللي مستنية اعتماد، وفواتير التجار، وكل الحركات"_s,
             u"Requests waiting for approval, merchant invoices and all transactions"_s);
    auto* generate = bindText(withKey(new AppButton(QString(), [this] { launch(generateInvoice(), "Generating an invoice"); },
                                                    AppButtonVariant::primary),
                                      u"admin_accounting_generate_invoice"_s),
                              u"اعمل فاتورة"_s, u"Generate Invoice"_s);
    generate->setIcon(materialIcon(u"receipt_long"_s, [] { return AppPalette::white; }));
    header->setPrimaryAction(generate);
    // All three contents are created together with the page and not when their tab is first
    // chosen. Their order here is the order in the bar.
    auto* tabs = new AccountingTabs(u"admin_accounting_tabs"_s,
                               {{bilingual(u"طلبات معلقة"_s, u"Pending Requests"_s), new AdminPendingRequestsTab},
                                {bilingual(u"فواتير التجار"_s, u"Merchant Invoices"_s), new AdminInvoicesTab},
                                {bilingual(u"كل الحركات"_s, u"All Transactions"_s), new AdminTransactionsTab}});
    Column{header, Flex{1, tabs}}.attachTo(this);
}

QCoro::Task<> AdminAccountingScreen::generateInvoice() {
    // Passes the function and not a date, so the day is not fixed at the moment the page was
    // opened.
    co_await showGenerateInvoiceDialog(this, container(), today_);
}

}  // namespace tarvo
