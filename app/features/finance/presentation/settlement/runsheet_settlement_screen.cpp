/*
 * Shows the paged queue of runsheet settlements, or a locked notice when the profile is barred
 * from courier money. The profile watch chooses between the two and fills region_. Chips and pager
 * both go through showPage(), which stores page_ and state_ and then builds a view on the provider
 * entry for that pair. Both values outlive the widgets, so a queue rebuilt after a lock returns to
 * the same page and filter.
 */
#include "features/finance/presentation/settlement/runsheet_settlement_screen.h"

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
#include "features/finance/presentation/settlement/settlement_card.h"
#include "features/finance/presentation/settlement/settlement_summary_bar.h"
#include "features/finance/presentation/shared/finance_choice_chips.h"
#include "features/finance/presentation/shared/finance_empty_state.h"
#include "features/finance/presentation/shared/finance_error_state.h"
#include "features/finance/presentation/shared/finance_filtered_list.h"
#include "features/finance/presentation/shared/finance_page_header.h"
#include "features/finance/presentation/shared/finance_pager.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/repositories/finance_repository.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// The key, not the text, is what state_ holds and the provider is asked with. The null key of the
// first choice means no state filter.
const QList<FinanceChoice>& settlementStateChoices() {
    static const QList<FinanceChoice> choices{
        {u"الكل"_s, u"All"_s, std::nullopt},
        {u"مستنية التقفيل"_s, u"Awaiting Settlement"_s, u"awaiting_settlement"_s},
        {u"استلام مرتجعات"_s, u"Returns Intake"_s, u"returns_receiving"_s},
        {u"مراجعة حسابات"_s, u"Accounting Review"_s, u"accounting_review"_s},
        {u"مقفلة"_s, u"Closed"_s, u"closed"_s},
    };
    return choices;
}

}  // namespace

RunsheetSettlementScreen::RunsheetSettlementScreen(std::optional<QString> initialState, QWidget* parent)
    : ConsumerView(parent), state_(std::move(initialState)) {
    setObjectName(u"runsheet_settlement_screen"_s);
    region_ = new RebuiltRegion;
    Column{Flex{1, region_}}.attachTo(this);
    // A profile update that leaves access unchanged must not rebuild the queue under the user:
    // with shown_ true and locked_ false, neither branch runs. shown_ covers the first showing,
    // locked_ the return after a lock.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        if (barredFromCourierMoney(profile))
            showLocked();
        else if (!shown_ || locked_)
            showQueue();
    });
}

void RunsheetSettlementScreen::showLocked() {
    if (locked_) return;
    locked_ = true;
    // Both widgets belong to the content replaced below. With null pointers, showPage() skips them
    // and just stores its arguments.
    pageState_ = nullptr;
    chips_ = nullptr;
    region_->setContent(courierMoneyRestricted(
        bilingual(u"حسابك مش مسموحله يشوف تقفيلات الشيتات"_s, u"Runsheet Settlements Restricted"_s)));
}

void RunsheetSettlementScreen::showQueue() {
    locked_ = false;
    shown_ = true;
    auto* header = financePageHeader(
        {.titleAr = u"تقفيلات الشيتات"_s,
         .titleEn = u"Runsheet Settlements"_s,
         .subtitleAr = u"الشيتات الجاهزة للتقفيل بتظهر الأول، ومعاها الصافي المتوقع والفرق وسبب أي تعطيل."_s,
         .subtitleEn =
             u"Runsheets ready to settle come first, with the expected net, the difference and anything blocking them."_s,
         .icon = u"fact_check"_s,
         .refreshTipAr = u"تحديث التقفيلات"_s,
         .refreshTipEn = u"Refresh Settlements"_s},
        [this] { reload(); });
    auto* content = new QWidget;
    // A new filter starts at page 0, since the old index belongs to another queue: from page 3 of
    // the closed ones, accounting review opens on its page 0.
    chips_ = new FinanceChoiceChips(
        u"settlement_state"_s, settlementStateChoices(), state_,
        [this](const std::optional<QString>& state) { showPage(0, state); }, content);
    pageState_ = new RebuiltRegion;
    attachFilteredList(content, header, *chips_, pageState_);
    region_->setContent(content);
    // Comes last because showPage() fills pageState_ and marks the chip, so both must exist by
    // now.
    showPage(page_, state_);
}

// Invalidates one entry, the page and state on show. The key must stay the same pair that
// pageState() gives its view.
void RunsheetSettlementScreen::reload() { container().invalidate(runsheetSettlementPageProvider({page_, state_})); }

// state is taken by value because callers pass state_ itself: they hand over a copy, so the move
// cannot empty its own source. Both fields are set before pageState() reads them for its key.
void RunsheetSettlementScreen::showPage(int page, std::optional<QString> state) {
    page_ = page;
    state_ = std::move(state);
    if (chips_) chips_->setSelected(state_);
    if (pageState_) pageState_->setContent(pageState());
}

QWidget* RunsheetSettlementScreen::pageState() {
    auto* summary = new RebuiltRegion;
    auto* cards = new RebuiltRegion;
    auto* pager = new RebuiltRegion;
    // The queue scrolls under the header and the chips.
    auto* data = withKey(new AppPageBody(Column{summary, cards, pager, Stretch{}}.spacing(AppSpace::s12).build(),
                                         AppPageBody::fullWidth),
                         u"settlement_queue"_s);
    // Refills the three regions inside the same page body for the data it is given. The pager
    // callbacks read page_ when pressed: at 2, back asks for 1 and forward for 3, with the filter
    // kept.
    const auto show = [this, summary, cards, pager](const RunsheetSettlementPage& page) {
        summary->setContent(new SettlementSummaryBar(page));
        std::vector<LayoutItem> rows;
        for (const RunsheetSettlementPreview& row : page.rows) rows.emplace_back(new SettlementCard(row));
        cards->setContent(Column{std::move(rows)}.spacing(AppSpace::s12).build());
        pager->setContent(new FinancePager(
            page_, FinanceRepository::pageSize, int(page.total), page.hasMore, [this] { showPage(page_ - 1, state_); },
            [this] { showPage(page_ + 1, state_); }));
    };
    // Emptiness goes by the total, not the rows: a page without rows in a queue of 40 still counts
    // as data, so its pager remains.
    return new AsyncValueView(
        runsheetSettlementPageProvider({page_, state_}), data,
        {.show = show,
         .isEmpty = [](const RunsheetSettlementPage& page) { return page.total == 0; },
         .empty = {.title = bilingual(u"مفيش شيتات في الحالة دي"_s, u"No Runsheets in This State"_s),
                   .message = bilingual(u"كل التقفيلات خلصت"_s, u"All required runsheet settlements are reconciled."_s),
                   .icon = financeMutedIcon(u"verified"_s)},
         .loading = bilingual(u"جاري تحميل تقفيلات الشيتات"_s, u"Loading runsheet settlements..."_s),
         .errorPage = financeErrorPage([this] { reload(); })},
        nullptr, container());
}

}  // namespace tarvo
