/*
 * Shows the branch directory with a header, a local search and a grid of cards.
 * branchDirectoryEntriesProvider feeds two paths: the AsyncValueView passes loaded entries to
 * showEntries, which builds the cards, while a separate watch lets showHeader follow the loading
 * and failure states too. entries_ and cards_ run in parallel, index by index, and applySearch
 * relies on that to hide or show cards without rebuilding them. The refresh key and the header's
 * button both go through reload, whose result comes back along the same two paths.
 */
#include "features/branches/presentation/directory/branch_directory_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/directory/branch_directory_card.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/branches/presentation/shared/branch_card_rules.h"
#include "features/branches/presentation/workspace/branch_workspace_texts.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int emptyHeight = 360;

}  // namespace

BranchDirectoryScreen::BranchDirectoryScreen(QWidget* parent)
    : ConsumerView(parent), header_(withKey(new AppPageHeader, u"branch-directory-header"_s)) {
    setObjectName(u"branch-directory-screen"_s);
    header_->setIcon(materialIcon(u"storefront"_s, [] { return AppColors::textOn(); }));
    bindText(header_, &AppPageHeader::setTitle, u"الفروع"_s, u"Branches"_s);
    bindText(header_, &AppPageHeader::setEyebrow, u"دليل الفروع"_s, u"Branch Directory"_s);

    // Made before the filter bar because the bar takes it as an action. The press handler uses
    // search_, which is set a few lines below, before anyone can press the button.
    clear_ = withKey(new AppButton(
                         QString(),
                         [this] {
                             search_->clear();
                             // Called directly, so the cards come back at once without depending
                             // on when the bar reports the change.
                             applySearch();
                         },
                         AppButtonVariant::secondary),
                     u"branch-directory-clear"_s);
    bindText(clear_, u"مسح البحث"_s, u"Clear Search"_s);
    clear_->setIcon(materialIcon(u"clear"_s, [] { return AppColors::textOn(); }));
    clear_->setCompact(true);
    // The search starts empty; applySearch shows the button as soon as there is a query to clear.
    clear_->hide();
    auto* bar = withKey(new AppFilterBar({.onSearchChanged = [this](const QString&) { applySearch(); },
                                          .onSearchSubmitted = [this](const QString&) { applySearch(); },
                                          .actions = {clear_}}),
                        u"branch-directory-filters"_s);
    search_ = withKey(bar->searchField(), u"branch-directory-search"_s);
    bindText(search_, u"ابحث بالاسم، المدينة، أو الكود..."_s, u"Search by name, city, or branch code..."_s);

    grid_ = withKey(new QWidget, u"branch-directory-grid"_s);
    // A layout created with grid_ as its parent becomes grid_->layout(), which is where
    // showEntries adds the cards.
    new CardColumnsLayout(directoryCardColumns, BranchDirectoryCard::cardHeight, grid_);
    empty_ = withKey(new AppEmptyView(QString(), materialIcon(u"storefront"_s, [] { return AppPalette::slate400; })),
                     u"branch-directory-empty"_s);
    empty_->setMinimumHeight(emptyHeight);
    auto* body = withKey(new AppPageBody(Column{bar, Space{AppSpace::s12}, grid_, empty_, Stretch{}}.build()),
                         u"branch-directory-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s24));

    auto* list = withKey(
        new AsyncValueView(branchDirectoryEntriesProvider, body,
                           {.show = [this](const QList<BranchDirectoryEntry>& entries) { showEntries(entries); },
                            .loading = bilingual(u"جاري تحميل الفروع"_s, u"Loading branches..."_s),
                            .errorTitle = bilingual(u"الفروع ماتحملتش"_s, u"Branches did not load"_s)},
                           nullptr, container()),
        u"branch-directory-list"_s);
    Column{header_, Flex{1, list}}.attachTo(this);
    // The header needs its own watch: showEntries receives loaded entries, but the subtitle and
    // the refresh button also depend on loading and failure.
    watch(branchDirectoryEntriesProvider,
          [this](const AsyncValue<QList<BranchDirectoryEntry>>& entries) { showHeader(entries); });
    // The message of the empty view depends on the user's role and company, so it is worked out
    // again when the profile arrives or changes.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>&) { applySearch(); });
    onRefreshKey(this, [this] { reload(); });
}

void BranchDirectoryScreen::reload() { container().invalidate(branchDirectoryEntriesProvider); }

void BranchDirectoryScreen::showHeader(const AsyncValue<QList<BranchDirectoryEntry>>& entries) {
    // An earlier list still held during a reload or after a failure does not count as loaded. With
    // 12 entries settled the subtitle gets 12; while they are read again it gets no count and the
    // refresh button goes away.
    const bool loaded = entries.hasValue() && !entries.isLoading() && !entries.hasError();
    const std::optional<qsizetype> count = loaded ? std::optional<qsizetype>(entries.value().size()) : std::nullopt;
    // The count is captured by value, so the subtitle has to be bound again at each change.
    bindText(header_, &AppPageHeader::setSubtitle, [count] { return branchDirectorySubtitle(count); });
    if (!loaded) {
        header_->setActions({});
        return;
    }
    auto* refresh = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }), QString(),
                                              [this] { reload(); }),
                            u"branch-directory-refresh"_s);
    bindToolTip(refresh, u"تحديث الدليل"_s, u"Refresh Directory"_s);
    header_->setActions({refresh});
}

void BranchDirectoryScreen::showEntries(const QList<BranchDirectoryEntry>& entries) {
    // shown_ lets the first list through even if it equals entries_, as an empty one can;
    // otherwise applySearch would not run for it here.
    if (shown_ && entries == entries_) return;  // the same list read again keeps its cards
    shown_ = true;
    entries_ = entries;
    // qDeleteAll deletes the cards but leaves their pointers in the list, so the clear must follow
    // before anything walks cards_.
    qDeleteAll(cards_);
    cards_.clear();
    for (const BranchDirectoryEntry& entry : entries_) {
        // Copied out of the entry, because the card's function runs long after this loop's
        // reference has ended.
        const qint64 id = entry.hub.id;
        auto* card = new BranchDirectoryCard(entry, [this, id] {
            read(routerProvider)->go(branchWorkspaceRoute(id, BranchWorkspaceTab::overview));
        });
        // Appended once per entry and in the same order, which keeps cards_[i] the card of
        // entries_[i].
        cards_ << card;
        grid_->layout()->addWidget(card);
    }
    // New cards know nothing of the search, so a query typed before the reload is applied to them
    // here.
    applySearch();
}

// The form in which directoryEntryMatches receives the search: "  Cairo " becomes "cairo", and
// blanks alone count as no search.
QString BranchDirectoryScreen::searchQuery() const { return search_->text().trimmed().toLower(); }

// Sets the visibility of everything below the header from the current query and profile. It can
// run at any time after the constructor's widgets exist, as it derives the whole state anew and
// keeps nothing between calls.
void BranchDirectoryScreen::applySearch() {
    const QString query = searchQuery();
    bool any = false;
    for (int i = 0; i < cards_.size(); ++i) {
        const bool keep = directoryEntryMatches(entries_[i], query);
        cards_[i]->setVisible(keep);
        any = any || keep;
    }
    // With no entries the loop never runs and `any` stays false, so an empty directory and a
    // search without a match both lead to the empty view.
    grid_->setVisible(any);
    empty_->setVisible(!any);
    clear_->setVisible(!query.isEmpty());
    const AsyncValue<std::optional<UserProfile>>& profile = read(userProfileProvider);
    // True for a platform owner whose company id is missing or empty. The tests before the role
    // guard the reads: a loading, failed or absent profile gives false.
    const bool ownerWithoutCompany = profile.hasValue() && !profile.hasError() && profile.value() &&
                                     profile.value()->role == UserRole::platformOwner &&
                                     profile.value()->companyId.value_or(QString()).isEmpty();
    // A search comes first: while there is a query the message suggests another one, even for an
    // owner without a company.
    if (!query.isEmpty())
        bindText(empty_, &AppEmptyView::setMessage, bilingual(u"جرب اسما أو مدينة أو كودا مختلفا"_s,
                                                              u"Try a different branch name, city, or code"_s));
    else if (ownerWithoutCompany)
        bindText(empty_, &AppEmptyView::setMessage,
                 bilingual(u"يتطلب عرض دليل الفروع تحديد سياق شركة الشحن.\n(التبديل بين الشركات مجدول في شريحة لاحقة)"_s,
                           u"Viewing the branch directory requires selecting a carrier workspace context."_s));
    else
        bindText(empty_, &AppEmptyView::setMessage, bilingual(u"ستظهر الفروع هنا فور إضافتها من الإدارة"_s,
                                                              u"Branches will appear here once configured by administration"_s));
    // The title reads the search field when it is evaluated instead of capturing `query`, so
    // evaluating it later still names what is in the field then.
    bindText(empty_, &AppEmptyView::setTitle, [this] {
        const QString query = searchQuery();
        return query.isEmpty() ? trText(u"مفيش فروع دلوقتي"_s, u"No branches available yet"_s)
                               : branchDirectoryNoMatchTitle(query);
    });
}

}  // namespace tarvo
