/*
 * Draws the shared suggestion board and keeps its controls, its address and its cards in step with
 * one filter held in a provider. The constructor builds the fixed frame once; the three regions
 * inside it get their content only from the watch callbacks at its end. A click or search goes
 * through applyChange to updateFilter, which sets the provider and rewrites the address, and the
 * redraw then comes back through the watches. Votes run beside this as coroutines that mark their
 * suggestion, wait for the repository and have the page read again.
 */
#include "features/feedback/presentation/screens/feedback_board_screen.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "core/theme/app_width_class.h"
#include "features/feedback/data/repositories/feedback_repository.h"
#include "features/feedback/presentation/providers/feedback_providers.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/feedback_nav_bar.h"
#include "features/feedback/presentation/widgets/feedback_states.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"
#include "features/feedback/presentation/widgets/filter_dropdown.h"
#include "features/feedback/presentation/widgets/suggestion_card.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/first_frame.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

namespace tarvo {

namespace {

constexpr int boardSpinnerSide = 32;

// Each entry carries the enum's integer, which the drop-down handlers cast back to the enum. The
// leading "all" entry carries an invalid QVariant instead, the mark for no restriction. With
// withAll false the two texts go unused and every entry has a value.
template <typename E>
QList<FilterDropdown::Entry> enumEntries(const QString& allAr, const QString& allEn, bool withAll) {
    QList<FilterDropdown::Entry> entries;
    if (withAll) entries.append({QVariant(), trText(allAr, allEn)});
    for (E value : feedbackEnumValues<E>()) entries.append({QVariant(int(value)), feedbackLabel(value)});
    return entries;
}

// Gives the current choice in the same form as enumEntries, so the two can be compared: a set
// value becomes its integer, an empty optional the invalid QVariant of the "all" entry.
template <typename E>
QVariant enumValue(const std::optional<E>& value) {
    return value ? QVariant(int(*value)) : QVariant();
}

QWidget* centredSpinner() {
    auto* spinner = withKey(new ProgressSpinner(boardSpinnerSide, 3, FeedbackChip::accentBlue), u"feedback_board_loading"_s);
    return Center{spinner}.padding(AppSpace::s40).build();
}

}  // namespace

FeedbackBoardScreen::FeedbackBoardScreen(QMap<QString, QString> query, QWidget* parent)
    : ConsumerView(parent), query_(std::move(query)) {
    setObjectName(u"feedback_board_screen"_s);
    // Parsed once and used twice: the search box takes its text from it right away, while the
    // provider receives the whole filter only after the first frame, at the end of the
    // constructor.
    const FeedbackFilterState fromQuery = FeedbackFilterState::fromQueryParameters(query_);

    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"الاقتراحات والتطوير"_s, u"Feature Requests & Feedback"_s);
    bindText(header, &AppPageHeader::setSubtitle,
             u"قولنا أفكارك عشان نطور ترفو، وصوت على الميزات اللي تهم شركتك، وتابع تنفيذها خطوة بخطوة."_s,
             u"Share ideas to improve Tarvo, upvote priorities for your operations, and track delivery stages."_s);
    auto* report = withKey(new AppButton(QString(), [this] { read(routerProvider)->go(bugReportRoute()); },
                                         AppButtonVariant::secondary),
                           u"feedback_board_report"_s);
    bindText(report, u"الإبلاغ عن مشكلة"_s, u"Report an Issue"_s);
    report->setIcon(materialIcon(u"bug_report"_s, [] { return AppColors::textOn(); }));
    auto* create = withKey(new AppButton(QString(), [this] { read(routerProvider)->go(newSuggestionRoute()); },
                                         AppButtonVariant::primary),
                           u"feedback_board_new"_s);
    bindText(create, u"إضافة اقتراح جديد"_s, u"New Suggestion"_s);
    create->setIcon(materialIcon(u"add_comment"_s, [] { return AppPalette::white; }));
    header->setActions({report, create});

    search_ = withKey(new QLineEdit, u"feedback_board_search"_s);
    search_->setText(fromQuery.searchQuery);
    bindText(search_, &QLineEdit::setPlaceholderText, u"دور في الاقتراحات بالعنوان أو الوصف..."_s,
             u"Search suggestions by title or description..."_s);
    bindText(search_, &QLineEdit::setAccessibleName, u"بحث"_s, u"Search"_s);
    search_->addAction(materialIcon(u"search"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    QAction* clear = search_->addAction(materialIcon(u"clear"_s, [] { return AppColors::textSubOn(); }),
                                        QLineEdit::TrailingPosition);
    clear->setObjectName(u"feedback_board_clear"_s);
    // Set by hand for the first time, because the text was put in before textChanged was connected
    // and that signal will not come again for it.
    clear->setVisible(!search_->text().isEmpty());
    connect(search_, &QLineEdit::textChanged, clear, [clear](const QString& text) { clear->setVisible(!text.isEmpty()); });
    // Typing alone applies nothing, so emptying the box would leave the old search in force. The
    // action therefore also sends the empty search as a change.
    connect(clear, &QAction::triggered, this, [this] {
        search_->clear();
        applyChange({.searchQuery = QString()});
    });
    connect(search_, &QLineEdit::returnPressed, this, [this] { applyChange({.searchQuery = search_->text()}); });
    auto* searchButton = withKey(new AppButton(QString(), [this] { applyChange({.searchQuery = search_->text()}); },
                                               AppButtonVariant::tertiary),
                                 u"feedback_board_search_button"_s);
    bindText(searchButton, u"بحث"_s, u"Search"_s);

    scopes_ = withKey(new RebuiltRegion, u"feedback_board_scopes"_s);
    filters_ = withKey(new RebuiltRegion, u"feedback_board_filters"_s);
    auto* filterCard = withKey(new AppSectionCard, u"feedback_board_filter_card"_s);
    filterCard->setContentPadding(QMargins(AppSpace::s14, AppSpace::s14, AppSpace::s14, AppSpace::s14));
    filterCard->setChild(Column{Row{Flex{1, search_}, searchButton}.spacing(AppSpace::s8), filters_}
                             .spacing(AppSpace::s12)
                             .build());
    results_ = withKey(new RebuiltRegion, u"feedback_board_results"_s);

    // The stretch at the end takes the spare height, so a short list of results stays under the
    // filter card instead of being spread over the page.
    body_ = withKey(new AppPageBody(Column{header, scopes_, filterCard, results_, Stretch{}}.spacing(AppSpace::s16).build()),
                    u"feedback_board_body"_s);
    Column{new FeedbackNavBar(feedbackBoardRoute()), Flex{1, body_}}.attachTo(this);

    // The watches come after the regions have been created, because their callbacks write straight
    // into them. A filter change redraws only the controls here; the cards follow when
    // suggestionsPageProvider reports.
    watch(feedbackFilterStateProvider, [this](const FeedbackFilterState&) {
        drawControls();
    });
    watch(feedbackCategoriesProvider, [this](const AsyncValue<QList<FeedbackCategory>>& categories) {
        // Without a value, still loading or failed, the optional is empty and filterRow falls back
        // to the built-in categories, so the module drop-down has entries from the start.
        categories_ = categories.hasValue() ? std::optional(categories.value()) : std::nullopt;
        drawControls();
    });
    watch(suggestionsPageProvider, [this](const AsyncValue<SuggestionsPageResult>& page) {
        page_ = page;
        // Only a settled answer is stamped with the filter in force. During a reload the value may
        // still be the earlier page; stamping that one would make resultsView take it for the
        // answer to the new filter. After a switch from all types to one type, the stamp stays at
        // "all types" until the new page is in, and the spinner shows meanwhile.
        if (page.hasValue() && !page.isLoading() && !page.hasError()) pageFilter_ = filter();
        drawResults();
    });
    releaseFeedbackReadWith(this, container(), suggestionsPageProvider);
    releaseFeedbackReadWith(this, container(), feedbackCategoriesProvider);
    onRefreshKey(this, [this] { container().invalidate(suggestionsPageProvider); });

    // An empty query leaves the provider's filter as it stands. Otherwise the filter is set
    // directly and not through updateFilter, since the address is where it came from and needs no
    // rewriting. The guarded pointer covers a screen that is gone before its first frame.
    if (!query_.isEmpty()) {
        QPointer self(this);
        notifyWhenFirstFrameReady(this, [self, fromQuery] {
            if (self) self->container().read(feedbackFilterStateProvider.notifier()).set(fromQuery);
        });
    }
}

void FeedbackBoardScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    const int margin = AppBreakpointsX(*this).isCompact() ? AppSpace::s14 : AppSpace::s24;
    body_->setContentPadding(QMargins(margin, margin, margin, margin));
}

// Read from the provider at each call, so a handler that runs long after it was built still starts
// from the filter in force at the click.
const FeedbackFilterState& FeedbackBoardScreen::filter() const { return read(feedbackFilterStateProvider); }

// The one way for a user's change of the filter, reset included. Provider and address are both set
// from the same value, so they describe the same filter; a handler that set only the provider
// would leave the address behind.
void FeedbackBoardScreen::updateFilter(const FeedbackFilterState& next) {
    container().read(feedbackFilterStateProvider.notifier()).set(next);
    // The board stays as it is; only the address follows the filter (a failure changes nothing).
    read(routerProvider)->replaceLocation(feedbackBoardRoute(next.toQueryParameters()));
}

void FeedbackBoardScreen::applyChange(const FeedbackFilterState::Change& change) { updateFilter(filter().copyWith(change)); }

// Redraws chips and drop-downs from the filter. A click on a chip does not select it directly: the
// change travels to the provider, the watch calls this method, and the new chips compare their
// scope with the filter.
void FeedbackBoardScreen::drawControls() {
    scopes_->setDrawn([this] {
        std::vector<LayoutItem> chips;
        for (SuggestionScopeFilter scope : feedbackEnumValues<SuggestionScopeFilter>()) {
            auto* chip = new FeedbackChip(u"feedback_scope_"_s + wireValue(scope), feedbackLabel(scope), QString(),
                                          [this, scope] { applyChange({.scope = scope}); });
            chip->setSelected(filter().scope == scope);
            chips.emplace_back(chip);
        }
        // The row is widened to the viewport by setWidgetResizable, and this stretch takes the
        // surplus so the chips keep together at the start. In a narrow window the row is scrolled
        // sideways instead.
        chips.emplace_back(Stretch{});
        auto* row = Row{std::move(chips)}.spacing(AppSpace::s8).build();
        auto* scroller = new QScrollArea;
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroller->viewport()->setAutoFillBackground(false);
        scroller->setWidget(row);
        // The vertical bar is off, so the area has to be tall enough by itself: its height comes
        // from the row's own hint, which is why the row must be built first.
        scroller->setFixedHeight(row->sizeHint().height() + AppSpace::s4);
        return scroller;
    });
    filters_->setDrawn([this] { return filterRow(); });
}

QWidget* FeedbackBoardScreen::filterRow() const {
    // Drawing changes nothing, hence the const method, but the handlers created here change the
    // filter later and need a non-const pointer.
    auto* self = const_cast<FeedbackBoardScreen*>(this);
    const FeedbackFilterState& current = filter();
    std::vector<LayoutItem> boxes;
    boxes.emplace_back(new FilterDropdown(
        u"feedback_filter_type"_s, trText(u"نوع المشاركة"_s, u"Type"_s),
        enumEntries<SuggestionType>(u"كل الأنواع"_s, u"All Types"_s, true), enumValue(current.type),
        [self](const QVariant& v) {
            // An invalid value means the "all" entry was chosen. It needs its own flag, because a
            // change that merely lacks a type does not say that the type should be dropped. Module
            // and status work the same way.
            if (v.isValid())
                self->applyChange({.type = SuggestionType(v.toInt())});
            else
                self->applyChange({.clearType = true});
        }));
    QList<FilterDropdown::Entry> modules{{QVariant(), trText(u"كل الأقسام"_s, u"All Modules"_s)}};
    // The slug is the value the filter stores, and only the shown name follows the language, so a
    // change of language does not disturb the choice.
    for (const FeedbackCategory& category : categories_.value_or(FeedbackCategory::builtIn()))
        modules.append({QVariant(category.slug), category.localizedName(AppLocaleRegistry::isEn())});
    boxes.emplace_back(new FilterDropdown(
        u"feedback_filter_module"_s, trText(u"القسم"_s, u"Module"_s), modules,
        current.sectionSlug ? QVariant(*current.sectionSlug) : QVariant(), [self](const QVariant& v) {
            if (v.isValid())
                self->applyChange({.sectionSlug = v.toString()});
            else
                self->applyChange({.clearSection = true});
        }));
    boxes.emplace_back(new FilterDropdown(
        u"feedback_filter_status"_s, trText(u"حالة التنفيذ"_s, u"Status"_s),
        enumEntries<SuggestionStatus>(u"كل الحالات"_s, u"All Statuses"_s, true), enumValue(current.status),
        [self](const QVariant& v) {
            if (v.isValid())
                self->applyChange({.status = SuggestionStatus(v.toInt())});
            else
                self->applyChange({.clearStatus = true});
        }));
    // The sort has no "all" entry, so its handler casts the value without checking it first.
    boxes.emplace_back(new FilterDropdown(u"feedback_filter_sort"_s, trText(u"الترتيب"_s, u"Sort By"_s),
                                          enumEntries<SuggestionSortOrder>({}, {}, false), QVariant(int(current.sort)),
                                          [self](const QVariant& v) { self->applyChange({.sort = SuggestionSortOrder(v.toInt())}); }));
    if (current.hasActiveFilter()) {
        auto* reset = withKey(new AppButton(trText(u"مسح الفلاتر"_s, u"Reset Filters"_s),
                                            [self] {
                                                // The search box is not tied to the provider and has
                                                // to be emptied by hand. The default filter then
                                                // replaces the current one as a whole, sort and page
                                                // included.
                                                self->search_->clear();
                                                self->updateFilter(FeedbackFilterState());
                                            },
                                            AppButtonVariant::tertiary),
                              u"feedback_filter_reset"_s);
        reset->setIcon(materialIcon(u"filter_alt_off"_s, [] { return AppColors::textOn(); }));
        boxes.emplace_back(reset);
    }
    return Wrap{std::move(boxes)}.spacing(AppSpace::s8).build();
}

void FeedbackBoardScreen::drawResults() { results_->setDrawn([this] { return resultsView(); }); }

QWidget* FeedbackBoardScreen::resultsView() const {
    auto* self = const_cast<FeedbackBoardScreen*>(this);
    // A failure is tested first and wins over an older page that may still be held, except while a
    // retry is running; then the checks below decide between the spinner and the old page.
    if (page_.hasError() && !page_.isLoading())
        return new AppErrorState(trText(u"مش قادرين نحمل الاقتراحات"_s, u"Failed to load suggestions"_s),
                                 errorTextForm(page_.error()),
                                 [self] { self->container().invalidate(suggestionsPageProvider); });
    // A page of another filter is not shown while the page of this one loads.
    if (!page_.hasValue() || (page_.isLoading() && pageFilter_ != filter())) return centredSpinner();
    const SuggestionsPageResult& page = page_.value();
    if (page.suggestions.isEmpty())
        return new AppEmptyState({.icon = materialIcon(u"lightbulb_outline"_s, [] { return AppColors::textSubOn(); }),
                                  .title = trText(u"مفيش اقتراحات بالبحث ده"_s, u"No matching suggestions found"_s),
                                  .message = trText(u"خليك أول واحد يقترح فكرة أو تحسين للجزء ده في ترفو."_s,
                                                    u"Be the first to submit a feature request or enhancement for this module."_s),
                                  .actionLabel = trText(u"إضافة اقتراح جديد"_s, u"New Suggestion"_s),
                                  .onAction = [self] { self->read(routerProvider)->go(newSuggestionRoute()); }});
    std::vector<LayoutItem> cards;
    for (const FeedbackSuggestion& suggestion : page.suggestions) {
        // Copied for the handlers, which live as long as the card. The page they come from sits in
        // page_ and can be replaced before a click.
        const QString id = suggestion.id;
        cards.emplace_back(new SuggestionCard(
            suggestion, votesUnderWay_.contains(id),
            [self, suggestion] { launch(self->toggleVote(suggestion), "Voting for a suggestion"); },
            [self, id] { self->read(routerProvider)->push(suggestionDetailRoute(id)); }));
    }
    // Shown when there is somewhere to go in either direction: a first page with nothing after it
    // has no pager, while page 3 without a successor still has one to lead back.
    if (page.page > 1 || page.hasMore) cards.emplace_back(pager(page));
    return Column{std::move(cards)}.spacing(AppSpace::s12).build();
}

QWidget* FeedbackBoardScreen::pager(const SuggestionsPageResult& page) const {
    auto* self = const_cast<FeedbackBoardScreen*>(this);
    // Pages count from 1 here, but the pager is given the number less one. For page 3 it gets 2,
    // and its two handlers ask for pages 2 and 4.
    const int number = page.page;
    return withKey(new AppPager({.page = number - 1, .pageSize = page.suggestions.size() > 0 ? int(filter().pageSize) : 0,
                                 .hasMore = page.hasMore, .totalKnown = false, .numbered = true},
                                [self, number] { self->applyChange({.page = number - 1}); },
                                [self, number] { self->applyChange({.page = number + 1}); }),
                   u"feedback_board_pager"_s);
}

// Takes the suggestion by value, since a coroutine's reference parameter could dangle after the
// first wait.
QCoro::Task<> FeedbackBoardScreen::toggleVote(FeedbackSuggestion suggestion) {
    const QString id = suggestion.id;
    // Guards per suggestion: a second click on the same one ends here while the first is under
    // way, but votes on different suggestions may overlap.
    if (votesUnderWay_.contains(id)) co_return;
    votesUnderWay_.insert(id);
    drawResults();
    QPointer self(this);
    // Repository and container are fetched before the wait, because afterwards the screen they are
    // read from may be gone.
    const auto repository = read(feedbackRepositoryProvider);
    auto& root = container();
    try {
        co_await repository->toggleVote(id);
        // Done without asking for the screen, so a vote that finishes after leaving still has the
        // page read again. As the filter has not changed, the old cards stay visible during that
        // reload.
        root.invalidate(suggestionsPageProvider);
    } catch (...) {
        if (self)
            AppSnackbars::error(this, failureText(u"صوتك ما اتسجلش: "_s, u"Failed to record vote: "_s,
                                                  errorTextForm(std::current_exception())));
    }
    // Success and failure both arrive here. The mark must go in either case, or the guard at the
    // top would turn away every later vote on this suggestion.
    if (!self) co_return;
    votesUnderWay_.remove(id);
    drawResults();
}

}  // namespace tarvo
