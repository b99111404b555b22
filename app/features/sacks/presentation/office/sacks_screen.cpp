/*
 * Runs the office page for sacks: filter chips, a search field, one list page per filter, and the
 * flows for registering, printing and opening a sack. Choosing a filter makes its page on first
 * use, and that page's provider entry hands its sacks to showLoaded, which prepares them for
 * searching. applySearch then narrows the shown page to the typed text and sets the print button.
 * The search text and filter_ are shared by all pages, so it runs after a load, a keystroke and a
 * change of filter. Registering invalidates the lists and goes on to the print dialog.
 */
#include "features/sacks/presentation/office/sacks_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "features/sacks/data/models/sack_registration.h"
#include "features/sacks/presentation/office/sack_card.h"
#include "features/sacks/presentation/office/sack_details_dialog.h"
#include "features/sacks/presentation/office/sack_search.h"
#include "features/sacks/presentation/providers/sacks_providers.h"
#include "features/sacks/presentation/register/register_sacks_dialog.h"
#include "features/sacks/presentation/sack_texts.h"
#include "features/sacks/presentation/widgets/sack_choice_chip.h"
#include "features/sacks/presentation/widgets/sack_print_dialog.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

constexpr int sacksIntroLines = 4;
constexpr int sacksAreaMinimumHeight = 320;

// One chip above the lists. The value is what officeSacksProvider is asked for, with null meaning
// no filter, while the key only goes into the button's widget key.
struct SackFilterChip {
    std::optional<QString> value;
    const char* key;
    QString ar;
    QString en;
};

const QList<SackFilterChip>& sackFilterChips() {
    static const QList<SackFilterChip> chips{
        {std::nullopt, "all", u"الكل"_s, u"All"_s},
        {u"waiting"_s, "waiting", u"مستنية مندوب"_s, u"Waiting"_s},
        {u"with_courier"_s, "with_courier", u"مع المندوب"_s, u"With courier"_s},
        {u"delivered"_s, "delivered", u"اتسلمت"_s, u"Delivered"_s},
    };
    return chips;
}

// Names a filter for widget keys, so a null filter becomes "all" and "delivered" stays as it is.
QString sacksFilterKey(const std::optional<QString>& filter) { return filter.value_or(u"all"_s); }

}  // namespace

// One filter's list: read from its own provider entry, searched where it is shown.
struct SacksScreen::FilterPage {
    // Identifies the page: pages_ is searched by this value, and the destructor uses it to release
    // the matching provider entry.
    std::optional<QString> filter;
    QWidget* view = nullptr;
    LazyList* list = nullptr;
    AppEmptyView* empty = nullptr;
    // The model behind the list, holding what the search left over. Sacks are told apart by id, so
    // an update can match old rows with new ones.
    LazyListItems<Sack> items{[](const Sack& sack) { return sack.id; }};
    // The full loaded list with its search forms, kept so that a new search text needs no new
    // read.
    SackSearch search;
    // Tells a list that has not arrived yet from one that arrived empty. Only the latter may show
    // the empty message.
    bool loaded = false;
};

SacksScreen::SacksScreen(QWidget* parent)
    : ConsumerView(parent),
      intro_(bindText(new ThemedText(u"sacks-intro"_s,
                                     [] { return AppType::body().withColor(AppColors::textSubOn()); }, sacksIntroLines),
                      &ThemedText::setText,
                      u"سجل شكاير الشركات بالعدد واطبعلها ليبل. المندوب بيصورها وهو بياخدها وهو بيسلمها، والصورة بتروح جروب الشركة لوحدها."_s,
                      u"Register companies’ sacks by count and print their labels. The courier photographs them when he takes and hands them over, and the photo goes to the company’s group."_s)),
      register_(bindText(withKey(new AppButton(
                                     {}, [this] { launch(registerSacks(), "Registering sacks"); },
                                     AppButtonVariant::primary),
                                 u"sacks-register"_s),
                         u"سجل شكاير"_s, u"Register sacks"_s)),
      print_(bindText(withKey(new AppButton(QString(), {}, AppButtonVariant::secondary), u"sacks-print"_s),
                      u"اطبع ليبلات اللي ظاهرة"_s, u"Print labels shown"_s)),
      areas_(withKey(new QStackedWidget, u"sacks-areas"_s)) {
    setObjectName(u"sacks-screen"_s);
    register_->setIcon(materialIcon(u"add_box"_s, [] { return AppColors::foregroundOn(AppPalette::blue600); }));
    print_->setIcon(materialIcon(u"print"_s, [] { return AppColors::textOn(); }));
    // The sacks are gathered at the press, so the dialog gets what the list shows at that moment.
    // The company name is asked for through a guarded pointer, as the dialog may want it after the
    // page has gone, and then gets an empty string.
    print_->setOnPressed([this] {
        launch(showSackPrintDialog(this, visibleSacks(), trText(u"اطبع الليبلات"_s, u"Print labels"_s), std::nullopt,
                                   [self = QPointer(this)] { return self ? self->companyName() : QString(); }),
               "Printing the sack labels shown");
    });
    // Nothing is loaded yet; applySearch enables the button once the shown filter has sacks.
    print_->setEnabled(false);

    QList<QWidget*> chips;
    for (const SackFilterChip& chip : sackFilterChips()) {
        AppButton* button = bindText(sackChoiceChip(u"sacks-filter-"_s + QString::fromLatin1(chip.key),
                                                    [this, value = chip.value] { chooseFilter(value); }),
                                     chip.ar, chip.en);
        chips_.append({chip.value, button});
        chips << button;
    }
    // filter_ is read when pressed, so one button serves every filter, and only the shown filter's
    // entry is read again.
    auto* refresh = bindToolTip(withKey(new AppIconButton(
                                            AppGlyph::refresh, {},
                                            [this] { container().invalidate(officeSacksProvider(filter_)); }),
                                        u"sacks-refresh"_s),
                                u"تحديث"_s, u"Refresh"_s);
    auto* bar = withKey(new AppFilterBar({.searchHint = trText(u"الكود أو الفرع أو المحافظة"_s, u"Code, branch or governorate"_s),
                                          .onSearchSubmitted = [this](const QString&) { applySearch(); },
                                          .filters = chips,
                                          .actions = {refresh}}),
                        u"sacks-filters"_s);
    // The field belongs to the filter bar. It must be set before chooseFilter runs below, because
    // applySearch may read its text.
    search_ = withKey(bar->searchField(), u"sacks-search"_s);
    // Every change re-filters at once, typed or set.
    connect(search_, &QLineEdit::textChanged, this, [this] { applySearch(); });
    bindText(search_, u"الكود أو الفرع أو المحافظة"_s, u"Code, branch or governorate"_s);
    areas_->setMinimumHeight(sacksAreaMinimumHeight);

    auto* body = withKey(new AppPageBody(Column{intro_, Wrap{register_, print_}.spacing(AppSpace::s8), bar, areas_,
                                                Stretch{}}
                                             .spacing(AppSpace::s12)
                                             .build()),
                         u"sacks-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    Column{body}.attachTo(this);

    // While the company is loading without a value, has failed or is none, the name falls back to
    // empty, so an old name does not stay behind.
    watch(currentShippingCompanyProvider, [this](const AsyncValue<std::optional<ShippingCompany>>& company) {
        companyName_ = company.hasValue() && !company.hasError() && company.value() ? company.value()->name : QString();
    });
    onRefreshKey(this, [this] { container().invalidate(officeSacksProvider(filter_)); });
    // Comes last, because it needs the chips, the search field and the stacked widget. filter_ is
    // already null here, so it is the empty pages_ that makes this first call build a page.
    chooseFilter(std::nullopt);
}

SacksScreen::~SacksScreen() {
    // The lists go first, so their entries are no longer watched and a new page reads them again.
    delete areas_;
    // Only entries that a page was made for are released. The page structs still exist at this
    // point and go with the members afterwards, so the models outlive the lists that were pointed
    // at them.
    for (const auto& page : pages_) container().release(officeSacksProvider(page->filter));
}

QList<Sack> SacksScreen::visibleSacks() const {
    for (const auto& page : pages_)
        if (page->filter == filter_) return page->items.items();  // the search's result, as the list shows it
    return {};
}

LazyList* SacksScreen::shownList() const {
    for (const auto& page : pages_)
        if (page->filter == filter_) return page->list;
    return nullptr;
}

void SacksScreen::chooseFilter(const std::optional<QString>& filter) {
    // Compared before filter_ is overwritten. Pressing the chosen chip again stops after markChips
    // and reads nothing.
    const bool changed = filter != filter_ || pages_.empty();
    filter_ = filter;
    markChips();  // a press on the chosen chip leaves it chosen
    if (!changed) return;
    FilterPage& page = pageFor(filter);
    areas_->setCurrentWidget(page.view);
    // The page may have been filtered with an older text, or never, so the current text is applied
    // as it comes to the front.
    applySearch();
}

// Returns the filter's page, making it on first use. Pages are held through unique_ptr so that
// their addresses stay put when pages_ grows; the row binder, the load callback and the list's
// model pointer all rely on that.
SacksScreen::FilterPage& SacksScreen::pageFor(const std::optional<QString>& filter) {
    for (const auto& page : pages_)
        if (page->filter == filter) return *page;
    auto page = std::make_unique<FilterPage>();
    page->filter = filter;
    // Taken before the page is moved into pages_, after which the local pointer is null.
    FilterPage* made = page.get();
    made->list = withKey(new LazyList, u"sacks-list"_s);
    made->list->setSpacing(AppSpace::s8);
    made->list->setModel(&made->items);
    // The first function makes an empty card, the second binds a card to a row. The binder reads
    // the page's own model, so the row number refers to the searched list and not to the loaded
    // one.
    made->list->setRows<SackCard>([this] { return new SackCard([this](const Sack& sack) { openSack(sack); }); },
                                  [made](SackCard& card, int row) { card.setSack(made->items.at(row)); });
    made->empty = withKey(new AppEmptyView(QString(), materialIcon(u"inventory_2"_s, [] { return AppColors::textSubOn(); })),
                          u"sacks-empty"_s);
    bindText(made->empty, &AppEmptyView::setTitle, u"مفيش شكاير هنا"_s, u"No sacks here"_s);
    bindText(made->empty, &AppEmptyView::setMessage, u"سجل أول شكاير من «سجل شكاير»."_s,
             u"Register the first sacks with «Register sacks»."_s);
    // Hidden until a search over a loaded list leaves nothing, so the empty message does not show
    // before then.
    made->empty->setVisible(false);
    auto* shown = Column{made->list, made->empty}.build();
    // The loaded sacks go to showLoaded. A page that is not yet in pages_ is out of applySearch's
    // reach, so the applySearch call that chooseFilter makes after pageFor covers a result
    // delivered that early.
    made->view = withKey(new AsyncValueView(officeSacksProvider(filter), shown,
                                            {.show = [this, made](const QList<Sack>& sacks) { showLoaded(*made, sacks); }},
                                            nullptr, container()),
                         u"sacks-area-"_s + sacksFilterKey(filter));
    areas_->addWidget(made->view);
    pages_.push_back(std::move(page));
    return *made;
}

// Takes in a first load or a refresh. The search forms are built for a hidden page too, but its
// rows wait until its filter is chosen, since applySearch touches only the shown one.
void SacksScreen::showLoaded(FilterPage& page, const QList<Sack>& sacks) {
    page.search = SackSearch(sacks);
    page.loaded = true;
    if (page.filter == filter_) applySearch();
}

// Brings the shown page and the print button in line with the search text. Before the page has
// loaded, its rows are left alone and the button is disabled.
void SacksScreen::applySearch() {
    bool listed = false;
    for (const auto& page : pages_) {
        if (page->filter != filter_) continue;
        // Asks the whole loaded list and not the search result: with 30 sacks loaded and none
        // matching, the empty message shows but the button stays enabled.
        listed = page->loaded && !page->search.sacks().isEmpty();
        if (!page->loaded) break;
        const QList<Sack> visible = page->search.visible(search_->text());
        // Cards whose sack stays are left as drawn; only the rows the keystroke changes are bound again.
        page->items.updateItems(visible);
        page->list->setVisible(!visible.isEmpty());
        page->empty->setVisible(visible.isEmpty());
    }
    // The search hides rows, never the button: it follows the list of the filter.
    print_->setEnabled(listed);
}

void SacksScreen::markChips() {
    for (const auto& [value, chip] : chips_) markSackChoice(chip, value == filter_);
}

// The company name is fetched through a guarded pointer when a label is printed, so it is the name
// known then and not the one at opening.
void SacksScreen::openSack(const Sack& sack) {
    launch(showSackDetails(this, sack, [self = QPointer(this)] { return self ? self->companyName() : QString(); }),
           "Showing a sack");
}

QCoro::Task<> SacksScreen::registerSacks() {
    // The page may be destroyed while either dialog is awaited, so it is checked after the first
    // wait and again whenever the name is asked for.
    const QPointer<SacksScreen> self(this);
    const std::optional<SackRegistration> registration = co_await showRegisterSacksDialog(this, container());
    if (!registration || !self) co_return;
    // No filter is given, so this covers the whole family: a new sack belongs under "all" as well
    // as under its stage.
    container().invalidate(officeSacksProvider);
    const QString title = sacksRegisteredTitle(registration->sacks.size());
    std::optional<QString> note;
    // The note about the courier's app is added only when the registration came back with a
    // runsheet.
    if (registration->runsheetId)
        note = trText(u"وظاهرين عند المندوب في «ترفو مندوب»."_s, u"They are in the courier’s app."_s);
    co_await showSackPrintDialog(this, registration->sacks, title, note,
                                 [self] { return self ? self->companyName() : QString(); });
}

}  // namespace tarvo
