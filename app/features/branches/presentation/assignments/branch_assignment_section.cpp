/*
 * Shows one page of a branch's primary or helper assignments. The kind picks what differs between
 * the two: keys, icon, tone and texts through sectionLookOf, and the data source through rosterOf.
 * The constructor lays out a fixed heading over an empty body and then watches the provider of its
 * query; each value it receives goes to show, which sets the count and refills the body. The
 * section does not change its own page: the pager calls goToPage, and the tab answers with a new
 * section for the other page.
 */
#include "features/branches/presentation/assignments/branch_assignment_section.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/assignments/branch_assignment_texts.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// Minimum height shared by the error and empty views, so the body takes similar room in both
// cases.
constexpr int placeholderHeight = 220;

struct SectionLook {
    QString key;
    QString icon;
    quint32 tone;
    QString heading;
    QString empty;
};

// The key is also the prefix of the keys of the count, heading, error, empty view and pager, so
// the two sections can stand on one tab without sharing a key. A kind other than helper gets the
// primary look.
SectionLook sectionLookOf(BranchAssignmentCard::Kind kind) {
    if (kind == BranchAssignmentCard::Kind::helper)
        return {u"branch-assignments-helpers"_s, u"handshake"_s, AppPalette::teal600, u"المساعدة المؤقتة للفرع"_s,
                u"مفيش مساعدة مؤقتة شغالة للفرع دلوقتي."_s};
    return {u"branch-assignments-primary"_s, u"badge"_s, AppPalette::blue600, u"التعيينات الأساسية بالفرع"_s,
            u"مفيش موظفين أو مناديب أساسيين على الفرع ده دلوقتي."_s};
}

// Both families have the same type, so callers apply a query to the result without knowing which
// roster it is.
const FutureProviderFamily<BranchPageResult<BranchAssignmentItem>, BranchRosterQuery>& rosterOf(
    BranchAssignmentCard::Kind kind) {
    return kind == BranchAssignmentCard::Kind::helper ? branchHelperAssignmentsProvider : branchPrimaryAssignmentsProvider;
}

}  // namespace

BranchAssignmentSection::BranchAssignmentSection(Options options, QWidget* parent)
    : ConsumerView(parent), options_(std::move(options)), body_(new RebuiltRegion) {
    const SectionLook look = sectionLookOf(options_.kind);
    setObjectName(look.key);
    const quint32 tone = look.tone;
    // The text given here is a placeholder that show overwrites with the total.
    count_ = withKey(new ThemedText(u"count"_s, [tone] { return AppType::label().withColor(tone); }), look.key + u"-count"_s);
    auto* countBox = tintedPanel(look.key + u"-count-chip"_s, tone, count_, 0.12, 0.28);
    Column{Row{toneIcon(look.icon, tone, 22),
               Flex{1, styledText(look.key + u"-heading"_s, look.heading, [] { return AppType::sectionTitle(); })},
               countBox}
               .spacing(AppSpace::s8),
           body_}
        .spacing(AppSpace::s12)
        .attachTo(this);
    // The watch comes last because show writes to count_ and body_, which must exist by then.
    watch(rosterOf(options_.kind)(options_.query),
          [this](const AsyncValue<BranchPageResult<BranchAssignmentItem>>& page) { show(page); });
}

void BranchAssignmentSection::show(const AsyncValue<BranchPageResult<BranchAssignmentItem>>& value) {
    const SectionLook look = sectionLookOf(options_.kind);
    // A value kept from before a reload does not count as loaded, so during a refresh the count
    // drops to 0 and the old cards go away.
    const bool loaded = value.hasValue() && !value.hasError() && !value.isLoading();
    count_->setText(QString::number(loaded ? value.value().total : 0));
    // The error is tested before loaded, which is false for a failure too and would leave the body
    // blank instead of showing the message.
    if (value.hasError()) {
        // The retry callback outlives this call, so it holds its own copy of the provider.
        const auto provider = rosterOf(options_.kind)(options_.query);
        auto* error = withKey(new AppErrorView(u"تعيينات الفرع ماتحملتش: "_s + friendlyErrorMessage(value.error()),
                                               [this, provider] { container().invalidate(provider); }),
                              look.key + u"-error"_s);
        error->setTitle(u"بيانات الفرع ماتحملتش"_s);
        error->setMinimumHeight(placeholderHeight);
        body_->setContent(error);
        return;
    }
    if (!loaded) {
        body_->clear();
        return;
    }
    const BranchPageResult<BranchAssignmentItem>& page = value.value();
    std::vector<LayoutItem> parts;
    // The empty view joins the parts instead of ending the method, so that a pager can still
    // follow it.
    if (page.items.isEmpty()) {
        auto* empty = withKey(new AppEmptyView(look.empty, materialIcon(u"inbox"_s, [] { return AppPalette::slate400; })),
                              look.key + u"-empty"_s);
        empty->setMinimumHeight(placeholderHeight);
        parts.emplace_back(empty);
    }
    // moveOf is optional, and calling an empty std::function throws, so without it the card gets
    // an empty move.
    for (const BranchAssignmentItem& item : page.items)
        parts.emplace_back(new BranchAssignmentCard(item, options_.kind, options_.compact,
                                                    options_.moveOf ? options_.moveOf(item) : std::function<void()>()));
    // Pages count from 1 here and from 0 in AppPager: page 3 is handed over as 2, and its two
    // callbacks ask for pages 2 and 4.
    const qint64 pageNumber = options_.query.page;
    if (showsAssignmentPager(page.total, pageNumber)) {
        // An emptied later page with nothing left to count still offers the way back.
        const bool counted = page.total > 0;
        parts.emplace_back(withKey(
            new AppPager({.page = int(pageNumber - 1),
                          .pageSize = int(page.pageSize),
                          .total = int(page.total),
                          .hasMore = page.hasNextPage(),
                          .totalKnown = counted},
                         [this, pageNumber] { options_.goToPage(pageNumber - 1); },
                         [this, pageNumber] { options_.goToPage(pageNumber + 1); }),
            look.key + u"-pager"_s));
    }
    body_->setContent(Column{std::move(parts)}.spacing(AppSpace::s8).build());
}

}  // namespace tarvo
