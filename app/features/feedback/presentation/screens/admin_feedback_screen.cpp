/*
 * Runs the administration page for suggestions, bug reports and release notes, which opens for a
 * platform owner only. The constructor builds the whole frame and then watches the user's profile;
 * the first time that profile proves to be an owner's, startWatching begins the reads. Their
 * answers are kept in kpis_, suggestions_ and loadedBugs_, and the draw methods rebuild their
 * regions from these. Filters send no request: they hide or show suggestion cards that already
 * exist, or give the bug list a new set of rows. Changes made in the cards and the publish form go
 * to the repository, and the refresher handed to them has the lists read again.
 */
#include "features/feedback/presentation/screens/admin_feedback_screen.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/feedback/data/repositories/feedback_repository.h"
#include "features/feedback/presentation/admin/admin_bug_report_card.h"
#include "features/feedback/presentation/admin/admin_feedback_lists.h"
#include "features/feedback/presentation/admin/admin_suggestion_row_card.h"
#include "features/feedback/presentation/admin/publish_changelog_tab.h"
#include "features/feedback/presentation/providers/admin_feedback_providers.h"
#include "features/feedback/presentation/providers/feedback_providers.h"
#include "features/feedback/presentation/widgets/feedback_blocks.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/feedback_nav_bar.h"
#include "features/feedback/presentation/widgets/feedback_states.h"
#include "features/feedback/presentation/widgets/filter_dropdown.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "framework/view/mnemonic_free_text.h"

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTabBar>

namespace tarvo {

namespace {

constexpr int adminSpinnerSide = 32;
constexpr int kpiProgressHeight = 3;
constexpr int statusBoxWidth = 200;
constexpr int bugBoxWidth = 220;
// Positions in the tab bar, used by retranslateUi for the titles and by showTab for the pages. The
// constructor adds exactly three tabs, so a further one needs a constant, one more turn of that
// loop, a title and a page.
constexpr int suggestionsTab = 0;
constexpr int bugsTab = 1;
constexpr int publishTab = 2;

QWidget* adminSpinner(const QString& key) {
    auto* spinner = withKey(new ProgressSpinner(adminSpinnerSide, 3, FeedbackChip::accentBlue), key);
    return Center{spinner}.padding(AppSpace::s40).build();
}

// Puts an entry with an invalid QVariant first, which stands for no filter, then one entry per
// enum value, stored as an int. An enum value of 0 does not clash with the first entry, because
// QVariant(0) is valid and QVariant() is not.
template <typename E>
QList<FilterDropdown::Entry> adminEnumEntries(const QString& allAr, const QString& allEn) {
    QList<FilterDropdown::Entry> entries{{QVariant(), trText(allAr, allEn)}};
    for (E value : feedbackEnumValues<E>()) entries.append({QVariant(int(value)), feedbackLabel(value)});
    return entries;
}

// Gives the present filter in the same form as the entries above: no value becomes the invalid
// QVariant of the first entry. The dropdown callbacks turn it back with isValid() and toInt().
template <typename E>
QVariant adminEnumValue(const std::optional<E>& value) {
    return value ? QVariant(int(*value)) : QVariant();
}

}  // namespace

AdminFeedbackScreen::AdminFeedbackScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"admin_feedback_screen"_s);
    restricted_ = withKey(new RebuiltRegion(QMargins(AppSpace::s20, AppSpace::s20, AppSpace::s20, AppSpace::s20)),
                          u"admin_feedback_restricted"_s);

    auto* header = new AppPageHeader;
    header->setIcon(materialIcon(u"admin_panel_settings"_s, [] { return FeedbackChip::accentBlue; }));
    bindText(header, &AppPageHeader::setTitle, u"إدارة الاقتراحات والبلاغات وخطة التطوير"_s,
             u"Feedback, Issue Reports & Roadmap Administration"_s);
    bindText(header, &AppPageHeader::setSubtitle,
             u"راجع اقتراحات المستخدمين، واعرف كام شركة أيدتها، وادمج المكرر، ورد باسم فريق ترفو، وتابع بلاغات المشاكل."_s,
             u"Review user feature requests, track supporting companies, merge duplicates, publish official responses, and manage private issue reports."_s);
    auto* refresh = withKey(new AppButton(QString(), [this] { refreshAll(); }, AppButtonVariant::secondary),
                            u"admin_feedback_refresh"_s);
    bindText(refresh, u"تحديث البيانات"_s, u"Refresh Data"_s);
    refresh->setIcon(materialIcon(u"refresh"_s, [] { return AppColors::textOn(); }));
    header->setActions({refresh});

    kpiRegion_ = withKey(new RebuiltRegion, u"admin_feedback_kpis"_s);
    tabs_ = withKey(new QTabBar, u"admin_feedback_tabs"_s);
    tabs_->setDocumentMode(true);
    tabs_->setExpanding(false);
    // The tabs are added before the signal is connected, because QTabBar emits currentChanged for
    // the first tab added to an empty bar. Connected earlier, showTab would run before the pages
    // exist. The titles are empty until retranslateUi sets them.
    for (int i = 0; i < 3; ++i) tabs_->addTab(QString());
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { showTab(index); });

    search_ = withKey(new QLineEdit, u"admin_feedback_search"_s);
    bindText(search_, &QLineEdit::setPlaceholderText, u"ابحث بالعنوان أو الوصف أو اسم صاحب الاقتراح..."_s,
             u"Search by title, description, or author name..."_s);
    bindText(search_, &QLineEdit::setAccessibleName, u"بحث"_s, u"Search"_s);
    search_->addAction(materialIcon(u"search"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    // Each keystroke filters at once, which is cheap enough since the cards are already built and
    // only their visibility changes. The text is stored first because the filter reads it from
    // searchText_.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        searchText_ = text;
        applySuggestionFilter();
    });
    suggestionControls_ = withKey(new RebuiltRegion, u"admin_feedback_controls"_s);
    suggestionList_ = withKey(new RebuiltRegion, u"admin_feedback_suggestions"_s);
    noMatch_ = withKey(new RebuiltRegion, u"admin_feedback_no_match"_s);
    suggestionsPage_ = Column{new FeedbackFilterBar(search_, {suggestionControls_}), suggestionList_, noMatch_}
                           .spacing(AppSpace::s12)
                           .build();
    bugFilters_ = withKey(new RebuiltRegion, u"admin_feedback_bug_filters"_s);
    // The list and its states come when the owner's reads start.
    bugsPage_ = Column{bugFilters_}.spacing(AppSpace::s12).build();
    publishPage_ = new QWidget;
    // An empty layout is attached now because showTab later adds the form through
    // publishPage_->layout(), which would be null without it.
    Column{}.attachTo(publishPage_);

    // Only the chosen tab takes room, so a long list does not stretch a short one.
    admin_ = Column{header, kpiRegion_, tabs_, suggestionsPage_, bugsPage_, publishPage_, Stretch{}}.spacing(AppSpace::s12).build();
    body_ = withKey(new AppPageBody(admin_), u"admin_feedback_body"_s);
    Column{new FeedbackNavBar(adminFeedbackRoute()), restricted_, Flex{1, body_}}.attachTo(this);
    // Called by hand, as the signal for the first tab was emitted before the connection; it leaves
    // only the suggestions page visible.
    showTab(suggestionsTab);
    retranslateUi();

    // This watch comes last because showProfile uses body_ and restricted_ and, for an owner, the
    // regions and pages built above. A profile that is missing, failed or not yet read counts as
    // no owner, so the restricted notice shows until an owner's profile arrives.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        showProfile(profile.hasValue() && !profile.hasError() && profile.value() &&
                    profile.value()->role == UserRole::platformOwner);
    });
}

// QTabBar takes "&" as the mark of a keyboard shortcut, so a title such as "Suggestions & Roadmap"
// has to pass through mnemonicFreeText to show its ampersand.
void AdminFeedbackScreen::retranslateUi() {
    tabs_->setTabText(suggestionsTab, mnemonicFreeText(trText(u"الاقتراحات وخطة التطوير"_s, u"Suggestions & Roadmap"_s)));
    tabs_->setTabText(bugsTab, mnemonicFreeText(trText(u"البلاغات"_s, u"Private Issue Reports"_s)));
    tabs_->setTabText(publishTab, mnemonicFreeText(trText(u"نشر تحديث"_s, u"Publish Release Notes"_s)));
}

// The margin is worked out again at every change of size and set equally on the four sides of the
// scrolled content.
void AdminFeedbackScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    const int margin = feedbackPagePadding(*this);
    body_->setContentPadding(QMargins(margin, margin, margin, margin));
}

// Switches between the notice and the administration. It returns at once when the answer is the
// same as before, so a profile that is merely read again does not rebuild the notice or touch the
// page.
void AdminFeedbackScreen::showProfile(bool isOwner) {
    if (isOwner_ == isOwner) return;
    isOwner_ = isOwner;
    body_->setVisible(isOwner);
    restricted_->setVisible(!isOwner);
    if (!isOwner) {
        restricted_->setDrawn([this] {
            // The notice offers a way out: its button replaces this page with the suggestions
            // board.
            return new AppEmptyState({.icon = materialIcon(u"lock"_s, [] { return AppColors::textSubOn(); }),
                                      .title = trText(u"مش مسموحلك تفتح لوحة الإدارة"_s, u"Access Restricted"_s),
                                      .message = trText(u"اللوحة دي لفريق إدارة النظام والدعم الفني في ترفو بس."_s,
                                                        u"This administration panel is restricted to authorized Tarvo platform administrators and support staff."_s),
                                      .actionLabel = trText(u"رجوع للاقتراحات"_s, u"Back to Suggestions"_s),
                                      .onAction = [this] { read(routerProvider)->go(feedbackBoardRoute()); }});
        });
        return;
    }
    restricted_->clear();
    startWatching();
}

// Starts the owner's reads and builds the bug area, once in the life of the screen. The flag
// matters when the role changes away and back: a second pass would add the same watches again and
// a second bug list to the page.
void AdminFeedbackScreen::startWatching() {
    if (watching_) return;
    watching_ = true;
    // The three reads start together; the publish form reads the suggestions when it is first shown.
    // A reload goes on showing what was read before, so a card whose change started it stays until the
    // new answer comes.
    watch(feedbackAdminKpisProvider, [this](const AsyncValue<FeedbackAdminKpis>& kpis) {
        // A refresh without an error is skipped, so kpis_ keeps the last settled answer and the
        // strip does not flicker back to its progress bar. An error is let through and drawn.
        if (kpis.isRefreshing() && !kpis.hasError()) return;
        kpis_ = kpis;
        drawKpis();
    });
    watch(adminSuggestionsProvider, [this](const AsyncValue<SuggestionsPageResult>& page) {
        // The same rule as for the figures: during a reload suggestions_ is left as it was, so the
        // cards and anything open in them survive until the new answer replaces them.
        if (page.isRefreshing() && !page.hasError()) return;
        suggestions_ = page;
        drawSuggestions();
        // The form exists only after its tab has been opened once; until then the answer just
        // stays in suggestions_, where showTab picks it up. A failed read passes no list at all,
        // which differs from an empty one.
        if (publish_)
            publish_->setSuggestions(page.hasValue() && !page.hasError() ? std::optional(page.value().suggestions) : std::nullopt);
    });
    showBugArea();
    // These three reads are tied to the life of the screen: when it is destroyed they are
    // released, so the next visit reads them afresh.
    releaseFeedbackReadWith(this, container(), feedbackAdminKpisProvider);
    releaseFeedbackReadWith(this, container(), adminSuggestionsProvider);
    releaseFeedbackReadWith(this, container(), adminBugReportsProvider);
    // Drawn after the watches are set up. If an answer was handled earlier, export_ was still null
    // then, which is why applySuggestionFilter tests it.
    drawSuggestionControls();
}

// Marks the reads stale, not only those of this screen: the board's page, the roadmap and the
// changelog show the same suggestions and releases, so a changed status or a new publication must
// reach them too.
void AdminFeedbackScreen::refreshAll() {
    ProviderContainer& root = container();
    root.invalidate(feedbackAdminKpisProvider);
    root.invalidate(adminSuggestionsProvider);
    root.invalidate(suggestionsPageProvider);
    root.invalidate(adminBugReportsProvider);
    root.invalidate(roadmapProvider);
    root.invalidate(changelogProvider);
}

// Shows one page and hides the other two. The publish form is made on the first visit to its tab
// and kept afterwards, so what has been typed into it survives a look at another tab.
void AdminFeedbackScreen::showTab(int index) {
    suggestionsPage_->setVisible(index == suggestionsTab);
    bugsPage_->setVisible(index == bugsTab);
    if (index == publishTab && !publish_) {
        publish_ = new PublishChangelogTab(
            [this](QString version, std::optional<int> build, QString title, QString summary, Json items) -> QCoro::Task<QString> {
                // The repository is held by the coroutine and the values are taken by copy or
                // move, so the request can run to its end even if the screen is closed meanwhile.
                const auto repository = read(feedbackRepositoryProvider);
                co_return co_await repository->adminPublishChangelog(std::move(version), build, std::move(title),
                                                                     std::move(summary), std::move(items));
            },
            refresher());
        // The watch only reaches a form that exists, so a list that arrived before the first visit
        // has to be handed over here.
        if (suggestions_.hasValue() && !suggestions_.hasError()) publish_->setSuggestions(suggestions_.value().suggestions);
        publishPage_->layout()->addWidget(publish_);
    }
    publishPage_->setVisible(index == publishTab);
}

// Draws one of three states from kpis_. After a failure the region stays empty, but while a retry
// is under way the progress bar shows again, since the first test asks for an error that is no
// longer loading.
void AdminFeedbackScreen::drawKpis() {
    kpiRegion_->setDrawn([this]() -> QWidget* {
        if (kpis_.hasError() && !kpis_.isLoading()) return nullptr;  // left out, without a word
        if (!kpis_.hasValue() || kpis_.isLoading()) {
            auto* progress = withKey(new QProgressBar, u"admin_feedback_kpis_loading"_s);
            // A range from 0 to 0 makes QProgressBar show a busy movement instead of a percentage,
            // as the length of the read is not known.
            progress->setRange(0, 0);
            progress->setTextVisible(false);
            progress->setFixedHeight(kpiProgressHeight);
            return progress;
        }
        const FeedbackAdminKpis& k = kpis_.value();
        // Turns one figure and its texts into the data of a card. The colour is captured by value
        // for the icon, which may ask for it after the card is made. The number is written without
        // grouping, so 1250 shows as "1250".
        const auto card = [](const QString& ar, const QString& en, int value, const QString& capAr, const QString& capEn,
                             const QString& icon, quint32 colour) {
            return AppKpiCardData{trText(ar, en), QString::number(value), trText(capAr, capEn),
                                  materialIcon(icon, [colour] { return colour; }), colour};
        };
        return new FeedbackKpiStrip(
            {card(u"إجمالي الاقتراحات"_s, u"Total Suggestions"_s, k.totalSuggestions, u"كل الاقتراحات المتسجلة"_s,
                  u"All recorded requests"_s, u"lightbulb_outline"_s, 0xFF2563EB),
             card(u"الاقتراحات المفتوحة"_s, u"Open Suggestions"_s, k.openSuggestions, u"مستنية مراجعة أو متجدولة"_s,
                  u"Pending review or scheduled"_s, u"pending_actions"_s, 0xFF0EA5E9),
             card(u"بنشتغل عليها دلوقتي"_s, u"In Progress"_s, k.inProgressSuggestions, u"في خطة التطوير"_s,
                  u"On active engineering roadmap"_s, u"engineering"_s, 0xFFF59E0B),
             card(u"تم التنفيذ"_s, u"Completed"_s, k.completedSuggestions, u"ميزات نزلت للعملاء"_s,
                  u"Capabilities shipped to customers"_s, u"check_circle"_s, 0xFF10B981),
             card(u"بلاغات لسه ما اتحلتش"_s, u"Open Issue Reports"_s, k.unhandledBugReports, u"بلاغات مشاكل مفتوحة"_s,
                  u"Unresolved private bug reports"_s, u"bug_report"_s, 0xFFEF4444)});
    });
}

// Gives the list only when a read has ended well; while loading or after a failure it is empty.
// The filter, the export and the visible ids all start here, so none of them works on a list that
// the page is not showing.
QList<FeedbackSuggestion> AdminFeedbackScreen::loadedSuggestions() const {
    return suggestions_.hasValue() && !suggestions_.hasError() && !suggestions_.isLoading() ? suggestions_.value().suggestions
                                                                                             : QList<FeedbackSuggestion>();
}

// The status and the search text both have to match. The export button uses this same result, so
// the copied rows are those that pass the filter on screen.
QList<FeedbackSuggestion> AdminFeedbackScreen::filteredSuggestions() const {
    return filterAdminSuggestions(loadedSuggestions(), statusFilter_, searchText_);
}

// Walks the loaded list, not the map of cards, so the ids come in the order of the page.
// isHidden() is used because it tells only whether the card itself was hidden: cards that pass the
// filter still count while another tab is in front, when isVisible() would be false.
QStringList AdminFeedbackScreen::shownSuggestionIds() const {
    QStringList ids;
    for (const FeedbackSuggestion& s : loadedSuggestions())
        if (QWidget* card = suggestionCards_.value(s.id); card && !card->isHidden()) ids << s.id;
    return ids;
}

// Sets the filter from code. The controls are redrawn so that the dropdown shows the new choice;
// the dropdown's own callback leaves that out, as it already shows what was picked.
void AdminFeedbackScreen::setStatusFilter(std::optional<SuggestionStatus> status) {
    statusFilter_ = status;
    drawSuggestionControls();
    applySuggestionFilter();
}

void AdminFeedbackScreen::drawSuggestionControls() {
    suggestionControls_->setDrawn([this] {
        auto* status = (new FilterDropdown(u"admin_feedback_status"_s, trText(u"الحالة"_s, u"Status"_s),
                                                  adminEnumEntries<SuggestionStatus>(u"كل الحالات"_s, u"All Statuses"_s),
                                                  adminEnumValue(statusFilter_),
                                                  [this](const QVariant& v) {
                                                      // An invalid value is the "All Statuses" entry and
                                                      // clears the filter; any other holds the enum value
                                                      // as an int.
                                                      statusFilter_ = v.isValid() ? std::optional(SuggestionStatus(v.toInt()))
                                                                                  : std::nullopt;
                                                      applySuggestionFilter();
                                                  }));
        // The list is filtered at the press, not when the button is drawn, so the export follows a
        // search typed since. export_ is set again at each draw and refers to the button now
        // shown.
        export_ = withKey(new AppButton(trText(u"تصدير CSV"_s, u"Export CSV"_s),
                                        [this] { exportSuggestionsCsv(filteredSuggestions()); }, AppButtonVariant::secondary),
                          u"admin_feedback_export"_s);
        export_->setIcon(materialIcon(u"download"_s, [] { return AppColors::textOn(); }));
        export_->setEnabled(!filteredSuggestions().isEmpty());
        status->setBoxWidth(statusBoxWidth);
        return Wrap{status, export_}.spacing(AppSpace::s8).build();
    });
}

// The cards are made first and the filter is applied after, because the button and the note for no
// match depend on the new answer as well.
void AdminFeedbackScreen::drawSuggestions() {
    suggestionList_->setDrawn([this] { return suggestionsView(); });
    applySuggestionFilter();
}

// Makes the content of the list: an error with a retry, a spinner, or one card for each loaded
// suggestion. Cards that fail the filter are made too and hidden, so a later change of filter
// needs no new ones.
QWidget* AdminFeedbackScreen::suggestionsView() {
    // The map must be emptied first: its old entries point to cards of the previous drawing. On an
    // error or while loading it stays empty, and the filter then has nothing to touch.
    suggestionCards_.clear();
    if (suggestions_.hasError() && !suggestions_.isLoading())
        return new AppErrorState(trText(u"مش قادرين نحمل الاقتراحات"_s, u"Failed to load suggestions list"_s),
                                 errorTextForm(suggestions_.error()), [this] { container().invalidate(adminSuggestionsProvider); });
    if (!suggestions_.hasValue() || suggestions_.isLoading()) return adminSpinner(u"admin_feedback_suggestions_loading"_s);
    const QList<FeedbackSuggestion> loaded = suggestions_.value().suggestions;
    const QList<FeedbackSuggestion> passing = filteredSuggestions();
    QSet<QString> shown;
    for (const FeedbackSuggestion& s : passing) shown.insert(s.id);
    std::vector<LayoutItem> cards;
    for (const FeedbackSuggestion& s : loaded) {
        const QString id = s.id;
        SuggestionAdminActions actions{
            // Each request holds the repository read at its start until it ends.
            .update = [this](QString suggestionId, SuggestionAdminChange change) -> QCoro::Task<void> {
                const auto repository = read(feedbackRepositoryProvider);
                co_await repository->adminUpdateSuggestion(std::move(suggestionId), std::move(change));
            },
            .merge = [this](QString source, QString target, QString reason) -> QCoro::Task<void> {
                const auto repository = read(feedbackRepositoryProvider);
                co_await repository->adminMergeDuplicate(std::move(source), std::move(target), std::move(reason));
            },
            .refreshAll = refresher()};
        // Each card receives the whole loaded list, not just the suggestions that pass the filter,
        // so its choices do not shrink with a search. The id is copied for the press, which comes
        // after the loop has moved on.
        auto* card = new AdminSuggestionRowCard(s, loaded, std::move(actions),
                                                [this, id] { read(routerProvider)->push(suggestionDetailRoute(id)); });
        // Only the cards left out are hidden now: a widget shown before it has a parent would be a window.
        if (!shown.contains(id)) card->setVisible(false);
        suggestionCards_.insert(id, card);
        cards.emplace_back(card);
    }
    return Column{std::move(cards)}.spacing(AppSpace::s8).build();
}

// Brings cards, export button and note into line with the filter without rebuilding the list. With
// 3 loaded suggestions of which 1 passes, two cards are hidden and the button stays on; when none
// passes, all three are hidden, the button is off and the note appears.
void AdminFeedbackScreen::applySuggestionFilter() {
    const bool loaded = suggestions_.hasValue() && !suggestions_.hasError() && !suggestions_.isLoading();
    const QList<FeedbackSuggestion> passing = filteredSuggestions();
    QSet<QString> shown;
    for (const FeedbackSuggestion& s : passing) shown.insert(s.id);
    // A card without a parent is passed over, since showing it would open it as a window of its
    // own; suggestionsView has already given it the right state.
    for (auto it = suggestionCards_.cbegin(); it != suggestionCards_.cend(); ++it)
        if (it.value()->parentWidget()) it.value()->setVisible(shown.contains(it.key()));
    if (export_) export_->setEnabled(!passing.isEmpty());
    // The note needs a settled read: while loading or after a failure the list region has its own
    // spinner or error, and "no match" would be wrong beside it.
    if (loaded && passing.isEmpty())
        noMatch_->setDrawn([] {
            return new AppEmptyState({.icon = materialIcon(u"inbox"_s, [] { return AppColors::textSubOn(); }),
                                      .title = trText(u"مفيش اقتراحات بالفلتر ده"_s, u"No matching suggestions found"_s),
                                      .message = trText(u"غير الفلتر أو كلمة البحث."_s, u"Try adjusting the status filter or search query."_s)});
        });
    else
        noMatch_->clear();
}

void AdminFeedbackScreen::exportSuggestionsCsv(const QList<FeedbackSuggestion>& suggestions) {
    // The language is read once, so the CSV and the message about it are always in the same one.
    const bool english = AppLocaleRegistry::isEn();
    // The text replaces whatever the clipboard held; no file is written.
    QGuiApplication::clipboard()->setText(suggestionsCsv(suggestions, english));
    const QString count = QString::number(suggestions.size());
    AppSnackbars::success(this, english ? u"Copied "_s + count + u" suggestions as CSV to clipboard (ready for Excel)."_s
                                        : u"اتنسخ "_s + count + u" اقتراح بصيغة CSV. الصقهم في Excel."_s);
}

// The returned function can be kept by a card or a request that ends after the screen is gone. The
// QPointer is null by then and the call does nothing, where a plain `this` would dangle.
std::function<void()> AdminFeedbackScreen::refresher() {
    return [self = QPointer(this)] {
        if (self) self->refreshAll();
    };
}

// Sets both filters together; a missing value removes that filter. It may be called before the bug
// area exists, in which case applyBugFilter returns early and the values wait in their fields
// until showBugArea applies them.
void AdminFeedbackScreen::setBugFilters(std::optional<BugReportStatus> status, std::optional<FeedbackPriority> severity) {
    bugStatusFilter_ = status;
    severityFilter_ = severity;
    drawBugFilters();
    applyBugFilter();
}

// Builds the list of bug reports with its empty note and error page, and adds it under the
// filters. It is called once, from startWatching, so nothing asks for the reports before the user
// is known to be an owner.
void AdminFeedbackScreen::showBugArea() {
    bugList_ = withKey(new LazyList, u"admin_feedback_bug_list"_s);
    bugList_->setSpacing(AppSpace::s8);
    // The list draws from bugItems_, a member of the screen, so applyBugFilter changes the rows by
    // updating that model alone.
    bugList_->setModel(&bugItems_);
    // Each request holds the repository read at its start until it ends.
    const BugReportAdminActions actions{.update = [this](QString id, BugReportAdminChange change) -> QCoro::Task<void> {
                                            const auto repository = read(feedbackRepositoryProvider);
                                            co_await repository->adminUpdateBugReport(std::move(id), std::move(change));
                                        },
                                        .refreshAll = refresher()};
    // The first function makes a blank card and the second fills it with the report of a row. A
    // card may be filled many times as rows change, so setReport has to replace everything shown
    // by the report before.
    bugList_->setRows<AdminBugReportCard>([actions] { return new AdminBugReportCard(actions); },
                                          [this](AdminBugReportCard& card, int row) { card.setReport(bugItems_.at(row)); });
    noBugs_ = withKey(new AppEmptyState({.icon = materialIcon(u"verified_user"_s, [] { return AppColors::textSubOn(); })}),
                      u"admin_feedback_no_bugs"_s);
    bindText(noBugs_->view(), &AppEmptyView::setTitle, u"مفيش بلاغات دلوقتي"_s, u"No issue reports found"_s);
    bindText(noBugs_->view(), &AppEmptyView::setMessage, u"كل البلاغات اتحلت، أو مفيش نتائج."_s,
             u"All private issue reports are resolved or no reports match the selected filters."_s);
    // The title is bound to the language, while the message is left empty here and set from the
    // error each time a read fails. Its retry drops only the bug reports, not the other reads.
    auto* failed = new AppErrorState(QString(), QString(), [this] { container().invalidate(adminBugReportsProvider); });
    bindText(failed->view(), &AppErrorView::setTitle, u"مش قادرين نحمل البلاغات"_s, u"Failed to load issue reports"_s);
    // A reload goes on showing the cards read before, as the suggestions do.
    auto* area = new AsyncValueView(adminBugReportsProvider, Column{bugList_, noBugs_}.build(),
                                    {.show =
                                         [this](const QList<BugReport>& reports) {
                                             // The full answer is kept unfiltered, so loosening a
                                             // filter later brings reports back without a request.
                                             loadedBugs_ = reports;
                                             applyBugFilter();
                                         },
                                     .errorText = [](const std::exception_ptr& error) { return errorTextForm(error); },
                                     .errorPage = {failed, [failed](const QString& message) { failed->view()->setMessage(message); }}},
                                    nullptr, container());
    bugsPage_->layout()->addWidget(withKey(area, u"admin_feedback_bugs"_s));
    drawBugFilters();
    // Run once by hand so that exactly one of the list and the note is visible from the start,
    // whether or not an answer has come.
    applyBugFilter();
}

// Rebuilds both dropdowns from the present filters. Each callback writes only its own field and
// filters again, so the other choice stays in force.
void AdminFeedbackScreen::drawBugFilters() {
    bugFilters_->setDrawn([this] {
        auto* status = (new FilterDropdown(u"admin_feedback_bug_status"_s, trText(u"فلتر بحالة البلاغ"_s, u"Filter by Status"_s),
                                           adminEnumEntries<BugReportStatus>(u"كل الحالات"_s, u"All Report Statuses"_s),
                                           adminEnumValue(bugStatusFilter_), [this](const QVariant& v) {
                                               bugStatusFilter_ =
                                                   v.isValid() ? std::optional(BugReportStatus(v.toInt())) : std::nullopt;
                                               applyBugFilter();
                                           }));
        auto* severity = (new FilterDropdown(u"admin_feedback_bug_severity"_s,
                                             trText(u"فلتر بدرجة التأثير"_s, u"Filter by Severity"_s),
                                             adminEnumEntries<FeedbackPriority>(u"كل الدرجات"_s, u"All Severity Levels"_s),
                                             adminEnumValue(severityFilter_), [this](const QVariant& v) {
                                                 severityFilter_ =
                                                     v.isValid() ? std::optional(FeedbackPriority(v.toInt())) : std::nullopt;
                                                 applyBugFilter();
                                             }));
        status->setBoxWidth(bugBoxWidth);
        severity->setBoxWidth(bugBoxWidth);
        return Wrap{status, severity}.spacing(AppSpace::s8).build();
    });
}

// Filters the last answer into the list's model and shows either the list or the note, never both.
// With 5 reports loaded and 2 passing, the model holds 2 rows; with none passing, the list is
// hidden and the note takes its place.
void AdminFeedbackScreen::applyBugFilter() {
    // No list means that startWatching has not run yet; noBugs_ is null then too, and both are
    // used below.
    if (!bugList_) return;
    // The rows in view are bound again by key; none is made anew for a filter.
    const QList<BugReport> passing = filterAdminBugReports(loadedBugs_, bugStatusFilter_, severityFilter_);
    bugItems_.updateItems(passing);
    bugList_->setVisible(!passing.isEmpty());
    noBugs_->setVisible(passing.isEmpty());
}

}  // namespace tarvo
