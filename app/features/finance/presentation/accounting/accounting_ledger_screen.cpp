/*
 * Assembles the accounting page from a header and four tabs, and runs the day-closing action.
 * Refreshing goes to the profit tab directly and to the other three through the providers
 * invalidated here. Closing a day runs as a coroutine: ask for the day and notes, check that the
 * screen still exists, then pass the request to the operations controller.
 */
#include "features/finance/presentation/accounting/accounting_ledger_screen.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "features/finance/presentation/accounting/accounting_day_dialogs.h"
#include "features/finance/presentation/accounting/accounting_ledger_tabs.h"
#include "features/finance/presentation/accounting/accounting_tabs.h"
#include "features/finance/presentation/accounting/profit_tab.h"
#include "features/finance/presentation/shared/finance_page_header.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>

namespace tarvo {

AccountingLedgerScreen::AccountingLedgerScreen(std::function<QDateTime()> now, QWidget* parent)
    : ConsumerView(parent), now_(std::move(now)) {
    setObjectName(u"accounting_ledger_screen"_s);
    // The local button hides the member function of the same name, hence this-> in the handler.
    // The press handler cannot wait for a coroutine, so launch starts it, with a description of
    // the work.
    auto* closeDay = withKey(new AppButton(QString(), [this] { launch(this->closeDay(), "Closing an accounting day"); },
                                           AppButtonVariant::primary),
                             u"ledger_close_day"_s);
    // The button is made with an empty label because bindText supplies it in both languages.
    bindText(closeDay, u"تقفيل يومية"_s, u"Close Day"_s);
    closeDay->setIcon(materialIcon(u"lock_clock"_s, [] { return AppPalette::white; }));
    AppPageHeader* header = financePageHeader({.titleAr = u"المحاسبة المتقدمة"_s,
                                               .titleEn = u"Advanced Accounting"_s,
                                               .subtitleAr = u"الأرباح والحسابات والإيصالات"_s,
                                               .subtitleEn = u"Profits, ledger and receipts"_s,
                                               .icon = u"menu_book"_s,
                                               .refreshTipAr = u"تحديث"_s,
                                               .refreshTipEn = u"Refresh"_s},
                                              [this] { refresh(); });
    header->setPrimaryAction(closeDay);
    // The clock parameter was moved into now_ above, so the member must be passed on here. The tab
    // is kept in profit_ because refresh calls it by pointer; the other tabs need no pointer.
    profit_ = new ProfitTab(now_);
    auto* tabs = new AccountingTabs(u"ledger_tabs"_s, {{bilingual(u"الأرباح"_s, u"Profits"_s), profit_},
                                                  {bilingual(u"دفتر الأستاذ"_s, u"General Ledger"_s), new LedgerEntriesTab},
                                                  {bilingual(u"تقفيل يومية"_s, u"Daily Closing"_s), new DailyClosingsTab},
                                                  {bilingual(u"إيصالات عهدة"_s, u"Custody Receipts"_s), new CustodyReceiptsTab}});
    Column{header, Flex{1, tabs}}.attachTo(this);
}

// A new tab must be added here too, through its own refresh or its provider, or the header's
// refresh will leave it out.
void AccountingLedgerScreen::refresh() {
    profit_->refresh();
    container().invalidate(ledgerEntriesProvider);
    container().invalidate(dailyClosingsProvider);
    container().invalidate(courierCashReceiptsProvider);
}

QCoro::Task<> AccountingLedgerScreen::closeDay() {
    // The screen can be destroyed while the dialog is open. QPointer then turns null, which is the
    // only valid way to find out before this is used again.
    QPointer self(this);
    const std::optional<DayClosingRequest> asked =
        co_await askDayClosing(this, now_().date(), [now = now_] { return now().date(); });
    // The screen is tested before anything else touches it, and a dismissed dialog ends here with
    // no change made.
    if (!self || !asked) co_return;
    AdvancedOperationsController& controller = read(advancedOperationsControllerProvider.notifier());
    co_await runChange(this, {.success = [] { return u"تم تقفيل اليومية"_s; }},
                       [&] { return controller.closeAccountingDay(asked->closingDate, asked->notes); });
}

}  // namespace tarvo
