/*
 * Shows the merchant's returns one page at a time under a search field and stage chips. The chips,
 * the search and the pager all end in showQuery, which stores the query, recolours the chips,
 * invalidates the provider and puts a new async view into the results region. When a page arrives,
 * that view hands it to showPage, which builds the heading, cards and pager. The stored query is
 * the shared state: each control builds its next query from it and replaces only its own part.
 */
#include "features/dashboard/presentation/merchant/merchant_returns_screen.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/data/repositories/merchant_portal_repository.h"
#include "features/dashboard/presentation/merchant/merchant_return_card.h"
#include "features/dashboard/presentation/merchant/merchant_return_texts.h"
#include "features/dashboard/presentation/merchant/titled_error_page.h"
#include "features/dashboard/presentation/providers/merchant_portal_providers.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QLineEdit>

#include <limits>

namespace tarvo {

namespace {

// The total is 64-bit but is handed to the pager as an int: 3,000,000,000 becomes 2,147,483,647,
// and a negative total becomes 0.
int clampedTotal(qint64 total) { return int(std::clamp<qint64>(total, 0, std::numeric_limits<int>::max())); }

}  // namespace

// Builds the controls first and asks for the first page last, because showQuery walks chips_ and
// fills results_.
MerchantReturnsScreen::MerchantReturnsScreen(QWidget* parent) : ConsumerView(parent), results_(new RebuiltRegion) {
    setObjectName(u"merchant-returns-screen"_s);
    QList<QWidget*> chips;
    for (const ReturnStageChoice& choice : returnStageChoices()) {
        // The stage is copied into the handler, since the list of choices is gone once the loop
        // ends. The choice without a stage gets the key "returns-stage-all".
        auto* chip = withKey(new AppButton(QString(), [this, stage = choice.stage] { chooseStage(stage); },
                                           AppButtonVariant::secondary),
                             u"returns-stage-"_s + choice.stage.value_or(u"all"_s));
        chip->setCompact(true);
        bindText(chip, choice.ar, choice.en);
        chips_.append({chip, choice.stage});
        chips << chip;
    }
    // The button and the Enter handler both call submitSearch, which reads the field itself, so
    // the two apply the same trimmed text.
    auto* search = withKey(new AppIconButton(AppGlyph::search, {}, [this] { submitSearch(); }), u"returns-search"_s);
    bindToolTip(search, u"بحث"_s, u"Search"_s);
    filters_ = withKey(new AppFilterBar({.onSearchSubmitted = [this](const QString&) { submitSearch(); },
                                         .filters = chips,
                                         .actions = {search}}),
                       u"returns-filters"_s);
    withKey(filters_->searchField(), u"returns-search-field"_s);
    bindText(filters_->searchField(), u"رقم التتبع أو اسم العميل"_s, u"AWB tracking number or consignee name"_s);

    // The shortcut answers while this screen or a widget inside it has the focus, so other pages
    // in the window keep their own refresh key.
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    // Reads query_ when the key is pressed, so it refreshes the query on show then and not the one
    // from construction.
    connect(refresh, &QShortcut::activated, this,
            [this] { container().invalidate(merchantReturnsPageProvider(query_)); });
    Column{Column{filters_}.padding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, 0)), Flex{1, results_}}.attachTo(this);
    // An empty query means the first page with no search and no stage.
    showQuery({});
}

// Blank text becomes no search at all instead of a search for "". The page returns to 0 because an
// old page number means nothing in a new result: " 123 " typed on page 3 of "rejected" gives page
// 0, search "123", stage "rejected".
void MerchantReturnsScreen::submitSearch() {
    const QString text = filters_->searchField()->text().trimmed();
    showQuery({0, text.isEmpty() ? std::nullopt : std::optional(text), query_.stage});
}

// Keeps the last applied search, not what is being typed: text that was never submitted does not
// slip in with a stage change.
void MerchantReturnsScreen::chooseStage(const std::optional<QString>& stage) { showQuery({0, query_.search, stage}); }

// Takes the query by value, because callers build it from parts of query_, which is overwritten
// here.
void MerchantReturnsScreen::showQuery(MerchantReturnsQuery query) {
    // Tapping the active chip or submitting the same search again does nothing. The first call
    // passes an empty query equal to the initial query_, and shown_ is what lets it through.
    if (shown_ && query == query_) return;
    shown_ = true;
    query_ = std::move(query);
    for (const auto& [chip, stage] : chips_)
        chip->setVariant(stage == query_.stage ? AppButtonVariant::primary : AppButtonVariant::secondary);
    // Each query is read afresh, also one shown before.
    container().invalidate(merchantReturnsPageProvider(query_));
    // Each query gets its own region for its page, placed in the view built for that query, so a
    // page is drawn into the list it was asked for.
    auto* list = new RebuiltRegion;
    // The retry handler keeps this copy, so it reads again the query that failed even if query_
    // has moved on.
    const MerchantReturnsQuery shown = query_;
    // Emptiness goes by the total and not by the rows: a page without rows but with a total above
    // 0 still reaches showPage, so its pager remains and the merchant can go back.
    results_->setContent(new AsyncValueView(
        merchantReturnsPageProvider(shown), Column{Flex{1, list}}.build(),
        {.show = [this, list](const MerchantReturnsPage& page) { showPage(list, page); },
         .isEmpty = [](const MerchantReturnsPage& page) { return page.total == 0; },
         .empty = {.title = bilingual(u"مفيش مرتجعات"_s, u"No Returns Found"_s),
                   .message = bilingual(u"مفيش نتائج بالفلاتر دي."_s, u"No return records match the active filter criteria."_s),
                   .icon = materialIcon(u"inventory"_s, [] { return AppColors::textSubOn(); })},
         .loading = bilingual(u"جاري تحميل المرتجعات"_s, u"Loading returns..."_s),
         .errorPage = titledErrorPage(bilingual(u"مش قادرين نحمل المرتجعات"_s, u"Unable to load returns"_s),
                                      [this, shown] { container().invalidate(merchantReturnsPageProvider(shown)); })},
        nullptr, container()));
}

void MerchantReturnsScreen::showPage(RebuiltRegion* list, const MerchantReturnsPage& page) {
    // Captures just the number, so the heading can be composed again in another language without
    // keeping the page.
    auto* heading = bindText(new ThemedText(u"returns-heading"_s, [] { return AppType::sectionTitle(); }),
                             [total = page.total] { return returnsHeading(total); });
    std::vector<LayoutItem> items{heading, Space{AppSpace::s8}};
    for (const MerchantReturnRow& row : page.rows) {
        items.emplace_back(new MerchantReturnCard(row));
        items.emplace_back(Space{AppSpace::s8});
    }
    // Adds to the gap after the last card, which sets the pager further off than the cards are
    // from each other.
    items.emplace_back(Space{AppSpace::s8});
    // Pages count from 0. The pager's handlers step from the page fixed here, so a pager drawn for
    // page 2 leads to 1 or 3, while search and stage are read from query_ at the tap.
    const int current = query_.page;
    items.emplace_back(withKey(new AppPager({.page = current,
                                             .pageSize = MerchantPortalRepository::pageSize,
                                             .total = clampedTotal(page.total),
                                             .hasMore = page.hasMore},
                                            [this, current] { showQuery({current - 1, query_.search, query_.stage}); },
                                            [this, current] { showQuery({current + 1, query_.search, query_.stage}); }),
                               u"returns-pager"_s));
    // Takes up the spare height, so a short list stays at the top.
    items.emplace_back(Stretch{});
    auto* body = withKey(new AppPageBody(Column{std::move(items)}.build()), u"returns-list"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    list->setContent(body);
}

}  // namespace tarvo
