/*
 * Lets the user search the candidates of a branch page by page and pick one. The state is the
 * query in force, the last value received for it and the selection. Typing, after the debounce,
 * and the page arrows both change the query, drop the selection and call follow, which watches the
 * provider of the new query; its values reach show, which redraws the list and the page row.
 * Picking a row only redraws the stored value and tells the owner, without a new query.
 */
#include "features/branches/presentation/assignments/branch_candidate_search.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/assignments/branch_assignment_texts.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

namespace tarvo {

namespace {

// Arrows point back toward the start of the reading direction.
QString candidateArrow(bool previous) {
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // Left to right, previous gives arrow_back; right to left, true != true is false and it gives
    // arrow_forward. Next is the mirror of both.
    return previous != rtl ? u"arrow_back"_s : u"arrow_forward"_s;
}

// The stretches above and below keep the text in the middle of the fixed-height box.
QWidget* candidateNotice(const QString& key, const QString& text) {
    auto* label = styledText(key, text, [] { return AppType::secondary(); }, 4);
    label->setHorizontalAlignment(Qt::AlignHCenter);
    return Column{Stretch{}, label, Stretch{}}.padding(AppSpace::s12).build();
}

}  // namespace

// Members are initialised in the order of their declaration, so options_ must stay declared before
// query_ and debouncer_, which read from it. options_.wait is empty afterwards, as the debouncer
// has taken it over. The arrow callbacks read query_.page when pressed, not when created.
BranchCandidateSearch::BranchCandidateSearch(Options options, QWidget* parent)
    : ConsumerView(parent),
      options_(std::move(options)),
      query_{.companyId = options_.companyId, .hubId = options_.hubId, .mode = options_.mode},
      debouncer_(options_.wait ? std::move(options_.wait) : timedWait(searchDelay)),
      field_(withKey(new QLineEdit, u"candidate-search"_s)),
      busy_(withKey(new ProgressSpinner(16, 2, AppPalette::blue600), u"candidate-search-busy"_s)),
      list_(withKey(new RebuiltRegion, u"candidate-list"_s)),
      previous_(withKey(new AppIconButton(materialIcon(candidateArrow(true), [] { return AppColors::textSubOn(); }),
                                          u"الصفحة السابقة"_s, [this] { goToPage(query_.page - 1); }),
                        u"candidate-previous"_s)),
      next_(withKey(new AppIconButton(materialIcon(candidateArrow(false), [] { return AppColors::textSubOn(); }),
                                      u"الصفحة التالية"_s, [this] { goToPage(query_.page + 1); }),
                    u"candidate-next"_s)),
      pageText_(withKey(new ThemedText(u"page"_s, [] { return AppType::caption(); }), u"candidate-page"_s)) {
    setObjectName(u"candidate-search"_s);
    field_->setPlaceholderText(u"ابحث بالاسم..."_s);
    field_->setAccessibleName(u"ابحث بالاسم..."_s);
    field_->addAction(materialIcon(u"search"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    // The field is read when the debounced call runs, so the search uses the text as it stands
    // then, and spaces around it do not count.
    connect(field_, &QLineEdit::textChanged, this, [this] {
        debouncer_.call([this] {
            query_.search = field_->text().trimmed();
            // A page number of the old search has no meaning for the new one, which may have fewer
            // pages.
            query_.page = 1;
            select(std::nullopt);
            follow();
        });
    });
    auto* box = withKey(new FilledBox([] {
                            return FilledBox::Look{.fill = AppColors::cardSurface(), .border = AppColors::borderColor(),
                                                   .radius = AppRadius::rMedium};
                        }),
                        u"candidate-box"_s);
    Column{list_}.attachTo(box);
    // Fixed, so the page row below stays in place whether the box holds a notice, one row or a
    // full page.
    box->setFixedHeight(options_.listHeight);
    Column{Row{Flex{1, field_}, busy_}.spacing(AppSpace::s8), box,
           Align{Qt::AlignHCenter, Row{previous_, pageText_, next_}.spacing(AppSpace::s8)}}
        .spacing(AppSpace::s8)
        .attachTo(this);
    // Starts the first query, with an empty search, so candidates can appear before anything is
    // typed.
    follow();
}

// Forgets the old page before watching, so that select cannot redraw it under the new query.
// Resetting after the watch could wipe a value delivered during that call. The single
// subscription_ member ties the widget to one query at a time.
void BranchCandidateSearch::follow() {
    shown_.reset();
    subscription_ = container().watch(branchCandidatesProvider(query_),
                                      [this](const AsyncValue<BranchCandidatePage>& page) { show(page); });
}

void BranchCandidateSearch::show(const AsyncValue<BranchCandidatePage>& value) {
    // Kept so that select can redraw the rows without asking the provider again.
    shown_ = value;
    const bool loaded = value.hasValue() && !value.isLoading() && !value.hasError();
    busy_->setVisible(value.isLoading());
    // The page reported by the result wins once it is loaded; until then the requested one is
    // shown.
    const qint64 page = loaded ? value.value().page : query_.page;
    const bool hasMore = loaded && value.value().hasMore;
    pageText_->setText(candidatePageText(page, hasMore));
    // Depends on the query alone, so a later page that failed or is still loading can be left.
    // Next needs a loaded page that reports more.
    previous_->setEnabled(query_.page > 1);
    next_->setEnabled(hasMore);
    if (value.hasError()) {
        list_->setContent(candidateNotice(u"candidate-error"_s, options_.failurePrefix + friendlyErrorMessage(value.error())));
        return;
    }
    if (!loaded) {
        list_->setContent(candidateNotice(u"candidate-loading"_s, u"جاري البحث..."_s));
        return;
    }
    if (value.value().items.isEmpty()) {
        list_->setContent(candidateNotice(u"candidate-empty"_s, options_.emptyText));
        return;
    }
    std::vector<LayoutItem> rows;
    for (const BranchCandidate& candidate : value.value().items) {
        // Compared by id, since the rows and candidates are made anew on each redraw.
        const bool chosen = selected_ && selected_->id == candidate.id;
        const quint32 tone = options_.tone;
        auto* row = withKey(new FilledBox([chosen, tone] {
                                return FilledBox::Look{.fill = chosen ? color_space::withOpacity(tone, 0.12) : 0u,
                                                       .radius = AppRadius::rSmall};
                            }),
                            u"candidate-"_s + candidate.id);
        // The courier icon needs showsRole too, so a search that hides roles does not reveal them
        // by the icon.
        const QString icon = options_.showsRole && candidate.role == u"courier"_s ? u"motorcycle"_s : u"person"_s;
        std::vector<LayoutItem> text{styledText(u"candidate-name"_s, candidate.fullName, [] { return AppType::body(); })};
        if (options_.showsRole)
            text.emplace_back(styledText(u"candidate-role"_s, candidateRoleLabel(candidate.role), [] { return AppType::caption(); }));
        std::vector<LayoutItem> parts{tintedIconTile(icon, chosen ? tone : AppPalette::slate500, 30, 0.15),
                                      Flex{1, Column{std::move(text)}}};
        if (chosen)
            parts.emplace_back(toneIcon(u"check_circle"_s, tone, 20));
        Row{std::move(parts)}.spacing(AppSpace::s8).padding(AppSpace::s8, AppSpace::s4).attachTo(row);
        // Captures a copy of the candidate, because the row is tapped after this loop has ended.
        tapToOpen(row, [this, candidate] { select(candidate); });
        rows.emplace_back(row);
    }
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // Takes up the spare height, so a short list stays at the top of the box.
    rows.emplace_back(Stretch{});
    scroller->setWidget(Column{std::move(rows)}.spacing(AppSpace::s2).padding(AppSpace::s4).build());
    list_->setContent(scroller);
}

// The order matters: the selection is stored first, so that both the redraw and the owner's
// callback see the new one. Nothing is redrawn while no value has arrived for the query.
void BranchCandidateSearch::select(std::optional<BranchCandidate> candidate) {
    selected_ = std::move(candidate);
    if (shown_) show(*shown_);
    if (options_.selectionChanged) options_.selectionChanged();
}

void BranchCandidateSearch::goToPage(qint64 page) {
    // Ignores a step back from page 1, leaving the selection and the subscription untouched.
    if (page < 1) return;
    query_.page = page;
    // The chosen row belongs to the page being left, so the owner is told that nothing is selected
    // any more.
    select(std::nullopt);
    follow();
}

}  // namespace tarvo
