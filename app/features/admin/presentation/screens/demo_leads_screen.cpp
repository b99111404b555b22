/*
 * Draws the demo request page around one query: the filter bar edits it, and the list view is
 * built for its current value. A filter change goes through updateQuery, which swaps the query,
 * builds a new list view, releases the old query's list and then brings the filter labels into
 * line. The arriving leads feed both the card model and the region choices, so the region box is
 * refilled after a load too. The summary has its own provider and stays in place when the query
 * changes. Teardown follows a fixed order: stop the search wait, remove the views, then release
 * what they watched.
 */
#include "features/admin/presentation/screens/demo_leads_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/error_text_form.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/admin/presentation/demo_leads/demo_lead_card.h"
#include "features/admin/presentation/demo_leads/demo_lead_details_sheet.h"
#include "features/admin/presentation/demo_leads/demo_lead_pipeline_summary.h"
#include "features/admin/presentation/demo_leads/demo_lead_texts.h"
#include "features/admin/presentation/providers/demo_lead_actions.h"
#include "features/admin/presentation/providers/demo_lead_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// The boxes size themselves to their contents, so without this cap one long region name would
// widen the whole filter bar.
constexpr int leadFilterMaxWidth = 220;
// Counted in calendar years from 1 January: on any day of 2025 the earliest day offered is 1
// January 2022.
constexpr int rangeYearsBack = 3;

// The popup list elides on the right, so a name too long for the capped box still shows its
// beginning. Entries are added later by the fill methods.
QComboBox* leadFilterBox(const char* key) {
    auto* box = withKey(new QComboBox, QString::fromLatin1(key));
    box->setMaximumWidth(leadFilterMaxWidth);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->view()->setTextElideMode(Qt::ElideRight);
    return box;
}

// Shared by the summary and the list, so both word a failure the same way.
QString leadErrorWords(const std::exception_ptr& error) { return errorTextForm(error); }

}  // namespace

// Builds the fixed parts once, then leaves the changing ones to showList and retranslateUi at the
// end. The two filter boxes are made in the initializer list because the filter bar below takes
// them ready made.
DemoLeadsScreen::DemoLeadsScreen(std::unique_ptr<DebounceWait> searchWait, QWidget* parent)
    : ConsumerView(parent),
      search_(searchWait ? std::move(searchWait) : timedWait(std::chrono::milliseconds(searchDelayMs))),
      status_(leadFilterBox("demo-leads-status-filter")),
      region_(leadFilterBox("demo-leads-region-filter")),
      listHolder_(new QVBoxLayout),
      leads_([](const DemoLead& lead) { return lead.id; }) {
    setObjectName(u"demo-leads-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"طلبات العرض التجريبي"_s, u"Demo Requests"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"متابعة الشركات والعملاء المحتملين القادمين من الموقع"_s,
             u"Track prospective logistics companies and inbound demo requests"_s);
    header->setIcon(materialIcon(u"person_search"_s, [] { return themeInForce().scheme.primary; }));

    bindText(status_, &QWidget::setAccessibleName, u"الحالة"_s, u"Status"_s);
    bindText(region_, &QWidget::setAccessibleName, u"المنطقة"_s, u"Region"_s);
    // The activated signal comes from a user's choice and not from setCurrentIndex, so refilling
    // the box in fillStatusFilter does not loop back into updateQuery. The first entry, "All
    // Statuses", has no data: its QVariant is invalid and becomes an empty optional instead of an
    // empty string.
    connect(status_, &QComboBox::activated, this, [this](int index) {
        const QVariant value = status_->itemData(index);
        updateQuery(query_.copyWith(
            {.status = value.isValid() ? std::optional(value.toString()) : std::optional<QString>()}));
    });
    // Works as the status box does. The value is copied out of the box first, because updateQuery
    // clears and refills this same box while the signal is being handled.
    connect(region_, &QComboBox::activated, this, [this](int index) {
        const QVariant value = region_->itemData(index);
        updateQuery(query_.copyWith(
            {.governorate = value.isValid() ? std::optional(value.toString()) : std::optional<QString>()}));
    });
    // Made without text; showDates writes the label, first through retranslateUi at the end of the
    // constructor.
    dates_ = withKey(new AppButton(QString(), [this] { launch(pickDateRange(), "Choosing the demo leads' dates"); },
                                   AppButtonVariant::secondary),
                     u"demo-leads-dates"_s);
    dates_->setIcon(materialIcon(u"date_range"_s, [] { return themeInForce().scheme.primary; }));
    clearDates_ = withKey(new AppButton(QString(), [this] {
                                            updateQuery(query_.copyWith({.from = std::nullopt, .to = std::nullopt}));
                                        },
                                        AppButtonVariant::tertiary),
                          u"demo-leads-clear-dates"_s);
    bindText(clearDates_, u"مسح التاريخ"_s, u"Clear Dates"_s);
    filter_ = withKey(new AppFilterBar({.searchHint = trText(u"ابحث باسم الشركة أو رقم الواتساب"_s,
                                                             u"Search by company name or WhatsApp number"_s),
                                        .onSearchChanged = [this](const QString& text) { onSearchChanged(text); },
                                        .filters = {status_, region_, dates_},
                                        .actions = {clearDates_}}),
                      u"demo-leads-filter"_s);
    bindText(filter_->searchField(), u"ابحث باسم الشركة أو رقم الواتساب"_s, u"Search by company name or WhatsApp number"_s);

    auto* summaryFailure = withKey(new AppErrorView(QString()), u"demo-leads-summary-error"_s);
    summaryFailure->setCompact(true);
    auto* summaryLoading = new AppLoadingView;
    auto* summaryRegion = withKey(new RebuiltRegion, u"demo-leads-summary-area"_s);
    summary_ = withKey(
        new AsyncValueView(demoLeadSummaryProvider, summaryRegion,
                           {.show = [summaryRegion](const DemoLeadSummary& summary) {
                                // The summary is captured by value, so the drawing function holds
                                // its own copy and does not depend on the reference passed to
                                // show.
                                summaryRegion->setDrawn([summary] { return demoLeadPipelineSummary(summary); });
                            },
                            .errorText = leadErrorWords,
                            .errorPage = {summaryFailure, [summaryFailure](const QString& m) { summaryFailure->setMessage(m); }},
                            .loadingPage = summaryLoading},
                           nullptr, container()),
        u"demo-leads-summary-state"_s);

    listHolder_->setContentsMargins(0, 0, 0, 0);
    // This plain widget keeps the list's place under the filters. showList replaces the view
    // inside its layout, and the rest of the column is left alone.
    auto* lists = new QWidget;
    lists->setLayout(listHolder_);
    body_ = withKey(new AppPageBody(Column{summary_, filter_, lists, Stretch{}}.spacing(AppSpace::s16).build()),
                    u"demo-leads-body"_s);
    // The cast holds because body_ was made as an AppPageBody in the statement above; the member
    // is a plain QWidget pointer.
    static_cast<AppPageBody*>(body_)->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    Column{header, Flex{1, body_}}.attachTo(this);

    // Reports a failure at the moment it settles. Going from loading to error shows a snackbar,
    // and so does a second attempt that passes through loading and fails again. A repeated notice
    // of the same settled error, with no loading between, shows nothing.
    listen(demoLeadActionsProvider, [this](const AsyncValue<std::monostate>& before, const AsyncValue<std::monostate>& now) {
        if (now.hasError() && !now.isLoading() && (!before.hasError() || before.isLoading()))
            AppSnackbars::error(this, demoLeadFailureText(friendlyErrorMessage(now.error())));
    });
    // listHolder_ already belongs to a widget here, so the first view can be added. retranslateUi
    // follows and fills the labels and both boxes; called from the constructor, it runs this
    // class's own version.
    showList();
    retranslateUi();
}

// A search still waiting would call updateQuery on a dying screen, so it is cancelled before
// anything else.
DemoLeadsScreen::~DemoLeadsScreen() {
    search_.cancel();
    // What watches the lists goes first, so they are no longer watched and are read again next time.
    if (list_) list_->setModel(nullptr);
    // Deleted by hand rather than left to the QWidget destructor, which would remove the children
    // after members such as leads_ are gone and after the releases below.
    delete body_;
    container().release(demoLeadsProvider(query_));
    container().release(demoLeadSummaryProvider);
}

// The text is copied into the call, but query_ is read when the wait ends. A status chosen during
// the wait is therefore kept, and the search is added to it.
void DemoLeadsScreen::onSearchChanged(const QString& text) {
    // As typed: the repository trims what it sends.
    search_.call([this, text] { updateQuery(query_.copyWith({.search = text})); });
}

// The one way to change the query. An equal query returns early, so choosing the entry already in
// force neither rebuilds the list nor loads it again.
void DemoLeadsScreen::updateQuery(DemoLeadQuery next) {
    if (next == query_) return;
    // The old query is kept aside because its list can be released only after showList has deleted
    // the view that watches it.
    const DemoLeadQuery previous = std::exchange(query_, std::move(next));
    showList();
    container().release(demoLeadsProvider(previous));
    showDates();
    fillStatusFilter();
    fillRegionFilter();
}

void DemoLeadsScreen::showList() {
    // The view of the old query goes at once, so its list is no longer watched and can be dropped.
    if (list_) list_->setModel(nullptr);
    // Deleting the view also takes it out of listHolder_'s layout. On the first call the pointer
    // is null and the delete does nothing.
    delete listView_;
    // Until the new leads arrive, the old query's regions must not be offered, so fillRegionFilter
    // then has just the chosen region to work from.
    shown_.clear();
    list_ = withKey(new LazyList, u"demo-leads-list"_s);
    list_->setSpacing(AppSpace::s12);
    list_->setModel(&leads_);
    const QPointer<DemoLeadsScreen> self(this);
    // The first function makes a card without a lead and the second puts the lead of a given row
    // into it. The card's click handler goes through a QPointer, so a click reported after the
    // screen is gone does nothing.
    list_->setRows<DemoLeadCard>(
        [self] {
            return new DemoLeadCard([self](const DemoLead& lead) {
                if (self) self->openLeadDetails(lead);
            });
        },
        [this](DemoLeadCard& card, int row) { card.setLead(leads_.at(row)); });
    listView_ = withKey(
        new AsyncValueView(demoLeadsProvider(query_), list_,
                           {.show =
                                [this](const QList<DemoLead>& leads) {
                                    // Stored before fillRegionFilter runs, as that method takes
                                    // its choices from shown_.
                                    shown_ = leads;
                                    leads_.setItems(leads);
                                    fillRegionFilter();
                                },
                            .isEmpty = [](const QList<DemoLead>& leads) { return leads.isEmpty(); },
                            .empty = {.title = bilingual(u"مفيش طلبات عرض تجريبي"_s, u"No demo requests yet"_s),
                                      .message = bilingual(u"أي طلب جاي من فورم الموقع هيظهر هنا لوحده"_s,
                                                           u"Inbound requests submitted through the website demo form "
                                                           u"appear here automatically."_s),
                                      .icon = materialIcon(u"person_search"_s, [] { return AppColors::textSubOn(); })},
                            .errorText = leadErrorWords,
                            .retry = [this] { container().invalidate(demoLeadsProvider); },
                            .errorTitle = bilingual(u"تعذر تحميل البيانات"_s, u"Unable to load data"_s)},
                           nullptr, container()),
        u"demo-leads-state"_s);
    listHolder_->addWidget(listView_);
}

// Rebuilt from nothing so that the labels follow the language. The choice is restored from query_
// and not from the box: findData gives -1 for an unknown status, and qMax turns that into 0, the
// "All Statuses" entry.
void DemoLeadsScreen::fillStatusFilter() {
    status_->clear();
    status_->addItem(trText(u"كل الحالات"_s, u"All Statuses"_s));
    for (DemoLeadStatus status : demoLeadStatuses) status_->addItem(demoLeadStatusLabel(status), demoLeadStatusValue(status));
    status_->setCurrentIndex(query_.status ? qMax(0, status_->findData(*query_.status)) : 0);
}

// The choices come from the chosen region and the leads shown, so they can change with each load.
void DemoLeadsScreen::fillRegionFilter() {
    region_->clear();
    region_->addItem(trText(u"كل المناطق"_s, u"All Regions"_s));
    for (const QString& region : demoLeadRegionChoices(query_.governorate, shown_)) region_->addItem(region, region);
    // The stored region is trimmed before the lookup: " Cairo " is searched for as "Cairo", and a
    // blank one counts as no choice. A region that is not found falls back to entry 0.
    const std::optional<QString> current =
        query_.governorate && !query_.governorate->trimmed().isEmpty() ? std::optional(query_.governorate->trimmed()) : std::nullopt;
    region_->setCurrentIndex(current ? qMax(0, region_->findData(*current)) : 0);
}

// Clear Dates is visible as soon as either end of the range is set.
void DemoLeadsScreen::showDates() {
    dates_->setText(demoLeadRangeLabel(query_.from, query_.to, QDate::currentDate()));
    clearDates_->setVisible(query_.from || query_.to);
}

// Asks for the start, then for the end. Cancelling the first picker leaves the query as it was.
// The screen may be deleted while a picker is open, so self is checked after each wait before a
// member is touched.
QCoro::Task<> DemoLeadsScreen::pickDateRange() {
    const QPointer<DemoLeadsScreen> self(this);
    // Read once, so both pickers share the same last day even if midnight passes between them.
    const QDate today = QDate::currentDate();
    const QDate first(today.year() - rangeYearsBack, 1, 1);
    // The picker must open on a day inside its limits. With today 10 June 2025, a stored start of
    // 1 March 2020 is raised to 1 January 2022.
    const std::optional<QDate> start = co_await pickDate(
        this, {.title = trText(u"من تاريخ"_s, u"Start Date"_s), .selected = qBound(first, query_.from.value_or(today), today),
               .first = first, .last = today, .keyPrefix = u"demo-leads-from"_s});
    if (!self || !start) co_return;
    // An end before the chosen start begins the second picker on the start.
    const std::optional<QDate> end = co_await pickDate(
        this, {.title = trText(u"إلى تاريخ"_s, u"End Date"_s), .selected = qBound(*start, query_.to.value_or(today), today),
               .first = *start, .last = today, .keyPrefix = u"demo-leads-to"_s});
    if (!self) co_return;
    updateQuery(query_.copyWith({.from = *start, .to = end}));
}

void DemoLeadsScreen::openLeadDetails(const DemoLead& lead) { launch(DemoLeadDetailsSheet::open(this, lead), "Showing a demo lead"); }

// Rewrites what is composed from the query or the leads; the texts set through bindText are not
// repeated here.
void DemoLeadsScreen::retranslateUi() {
    showDates();
    fillStatusFilter();
    fillRegionFilter();
}

}  // namespace tarvo
