/*
 * Fills one region with either a restricted notice or a page of courier custody, depending on the
 * signed-in profile. The constructor watches the profile and calls showLocked or showPage.
 * showPage records the page number and sets the region to a fresh pageView. That view reads the
 * provider for that page and, when data arrives, fills its summary, cards and pager, whose buttons
 * lead back into showPage. The flags locked_ and shown_ keep repeated profile values from
 * rebuilding what is already on display.
 */
#include "features/finance/presentation/custody/courier_custody_screen.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/finance/presentation/custody/custody_card.h"
#include "features/finance/presentation/custody/custody_summary_bar.h"
#include "features/finance/presentation/shared/finance_empty_state.h"
#include "features/finance/presentation/shared/finance_error_state.h"
#include "features/finance/presentation/shared/finance_page_header.h"
#include "features/finance/presentation/shared/finance_pager.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/repositories/finance_repository.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

CourierCustodyScreen::CourierCustodyScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"courier_custody_screen"_s);
    region_ = new RebuiltRegion;
    Column{Flex{1, region_}}.attachTo(this);
    // A new profile value that leaves the access unchanged must not rebuild the page, so showPage
    // runs only the first time or when leaving the locked state. After a lock, page_ still holds
    // its number, so a reader on page 2 returns to page 2.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        if (barredFromCourierMoney(profile))
            showLocked();
        else if (!shown_ || locked_)
            showPage(page_);
    });
}

void CourierCustodyScreen::showLocked() {
    if (locked_) return;
    locked_ = true;
    region_->setContent(courierMoneyRestricted(
        bilingual(u"حسابك مش مسموحله يشوف عهدة المناديب"_s, u"Courier Custody Access Restricted"_s)));
}

void CourierCustodyScreen::showPage(int page) {
    // page_ must be set before pageView runs, because pageView picks its provider from it. No
    // range check is made here.
    page_ = page;
    locked_ = false;
    shown_ = true;
    region_->setContent(pageView());
}

QWidget* CourierCustodyScreen::pageView() {
    // The provider is chosen once per view and captured by reload, so a refresh rereads this
    // page's figures and not those of other pages.
    const auto provider = courierCustodyPageProvider(page_);
    const auto reload = [this, provider] { container().invalidate(provider); };
    auto* summary = new RebuiltRegion;
    auto* cards = new RebuiltRegion;
    auto* pager = new RebuiltRegion;
    // The stretch below the cards takes the spare height, so a short page stays at the top.
    auto* list = withKey(new AppPageBody(Column{cards, Stretch{}}.build(), AppPageBody::fullWidth), u"custody_list"_s);
    list->setContentPadding(QMargins(0, AppSpace::s12, 0, AppSpace::s12));
    auto* data =
        Column{financePageHeader({.titleAr = u"عهدة المناديب"_s,
                                  .titleEn = u"Courier Cash Custody"_s,
                                  .subtitleAr = u"الكاش اللي مع المناديب دلوقتي. اللي عدى الحد بيظهر الأول."_s,
                                  .subtitleEn = u"Cash the couriers hold now. Couriers over the limit come first."_s,
                                  .icon = u"account_balance_wallet"_s,
                                  .refreshTipAr = u"تحديث العهدة"_s,
                                  .refreshTipEn = u"Refresh Custody"_s},
                                 reload),
               summary, Flex{1, list}, pager}
            .padding(AppSpace::s16)
            .spacing(AppSpace::s12)
            .build();
    // Runs for each page of data and replaces the contents of the three regions, while the header
    // and the list frame around them stay in place.
    const auto show = [this, summary, cards, pager](const CourierCustodyPage& page) {
        summary->setContent(new CustodySummaryBar(page));
        std::vector<LayoutItem> rows;
        for (const CourierCustodyRow& row : page.rows) rows.emplace_back(new CustodyCard(row));
        cards->setContent(Column{std::move(rows)}.spacing(AppSpace::s12).build());
        pager->setContent(new FinancePager(
            page_, FinanceRepository::pageSize, int(page.total), page.hasMore, [this] { showPage(page_ - 1); },
            [this] { showPage(page_ + 1); }));
    };
    return new AsyncValueView(
        provider, data,
        {.show = show,
         .isEmpty = [](const CourierCustodyPage& page) { return page.total == 0; },
         .empty = {.title = bilingual(u"مفيش كاش مع أي مندوب"_s, u"No Outstanding Courier Cash Custody"_s),
                   .message =
                       bilingual(u"العهد كلها اتحصلت، ومفيش شيت مستني التقفيل."_s,
                                 u"All courier COD balances are settled and no runsheets are pending closure."_s),
                   .icon = financeMutedIcon(u"verified"_s)},
         .loading = bilingual(u"جاري تحميل عهدة المناديب"_s, u"Loading courier custody..."_s),
         .errorPage = financeErrorPage(reload)},
        nullptr, container());
}

}  // namespace tarvo
