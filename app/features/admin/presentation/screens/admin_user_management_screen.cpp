/*
 * Shows user accounts as cards on two tabs, staff and merchants, and opens the dialogs that add or
 * edit them. One list is read, split into the two tabs, cut into pages and handed to a list model
 * per tab, from which the cards are bound. Companies, hubs and the viewer's profile arrive
 * separately and are kept in fields; cards and dialogs use whatever those hold at the time. Each
 * tab remembers its page, so a late company or hub list redraws the cards without moving the user,
 * while a new user list starts both tabs at their first page.
 */
#include "features/admin/presentation/screens/admin_user_management_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/regional_settings_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/admin/presentation/providers/user_accounts_controller.h"
#include "features/admin/presentation/users/merchant_edit_dialog.h"
#include "features/admin/presentation/users/user_account_dialog.h"
#include "features/admin/presentation/users/user_card.h"
#include "features/admin/presentation/users/user_management_texts.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "features/platform/presentation/providers/shipping_companies_provider.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "framework/view/mnemonic_free_text.h"

#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>

namespace tarvo {

namespace {

// Used as tab positions, as positions in the stack and as indexes into the per-tab arrays, so the
// order of the tabs and of the loop that builds their bodies has to follow them.
constexpr int staffTab = 0;
constexpr int merchantsTab = 1;
constexpr int emptyIllustrationSize = 176;

// Treats loading and failure alike as an empty list. A state that holds both an error and an older
// value also counts as empty, so old entries are not offered after a failed read.
template <typename T>
QList<T> valueOrEmpty(const AsyncValue<QList<T>>& value) {
    return value.hasValue() && !value.hasError() ? value.value() : QList<T>{};
}

// Makes the view shown in place of the cards when a tab has no rows. The title is bound in both
// languages rather than set once.
QWidget* emptyTab(int tab) {
    const bool merchants = tab == merchantsTab;
    auto* empty = withKey(new AppEmptyView(QString(), materialIcon(merchants ? u"storefront"_s : u"people"_s,
                                                                   [] { return AppColors::textSubOn(); })),
                          merchants ? u"users-merchants-empty"_s : u"users-staff-empty"_s);
    if (merchants)
        bindText(empty, &AppEmptyView::setTitle, u"لسه مفيش تجار."_s, u"No merchants yet."_s);
    else
        bindText(empty, &AppEmptyView::setTitle, u"لسه مفيش موظفين أو مناديب."_s, u"No staff or couriers yet."_s);
    empty->setIllustration(merchants ? u"assets/illustrations/19_No_Merchants_or_Customers.webp"_s
                                     : u"assets/illustrations/11_Employee_and_HR_Management.webp"_s,
                           emptyIllustrationSize);
    return empty;
}

}  // namespace

AdminUserManagementScreen::AdminUserManagementScreen(UserManagementDialogs dialogs, QWidget* parent)
    : ConsumerView(parent), dialogs_(std::move(dialogs)) {
    setObjectName(u"admin-user-management"_s);
    // Each opening of the page reads the list again.
    container().invalidate(adminUsersProvider);

    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"المستخدمين"_s, u"Users"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"ضيف الموظفين والمناديب والتجار، وعدل بياناتهم وأسعارهم."_s,
             u"Add staff, couriers and merchants, and edit their details and prices."_s);
    header->setIcon(materialIcon(u"admin_panel_settings"_s, [] { return themeInForce().scheme.primary; }));
    // The button starts without text or icon; showTab() gives it both. Its action reads the
    // current tab when pressed, so one button serves both tabs, and the empty row means a new
    // account.
    add_ =
        withKey(new AppButton(
                    QString(), [this] { openDialog(tabs_->currentIndex(), std::nullopt); }, AppButtonVariant::primary),
                u"users-add"_s);
    header->setPrimaryAction(add_);

    tabs_ = withKey(new QTabBar, u"users-tabs"_s);
    tabs_->setDocumentMode(true);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    // The titles hold the number of rows, so they are left empty here and set by retranslateUi().
    tabs_->addTab(QString());
    tabs_->addTab(QString());
    QFont bold = tabs_->font();
    bold.setBold(true);
    tabs_->setFont(bold);
    auto* tabCard = new AppSectionCard(tabs_);
    tabCard->setContentPadding(QMargins(AppSpace::s8, AppSpace::s4, AppSpace::s8, AppSpace::s4));

    bodies_ = new QStackedWidget;
    // Builds one body per tab, staff first, so that each body's place in the stack equals its
    // tab's index. A body holds the empty view, the cards and the pager together, and showPage()
    // decides which of them are seen.
    for (int tab : {staffTab, merchantsTab}) {
        empty_[tab] = emptyTab(tab);
        cards_[tab] = withKey(new LazyList, tab == merchantsTab ? u"users-merchant-cards"_s : u"users-staff-cards"_s);
        cards_[tab]->setSpacing(AppSpace::s12);
        // The list keeps working from this model, so showPage() changes the cards by changing the
        // model's items.
        cards_[tab]->setModel(&shown_[tab]);
        // A card is made for its row, so each bind puts a new one in the row's place.
        cards_[tab]->setRows<RebuiltRegion>(
            [] { return new RebuiltRegion; },
            [this, tab](RebuiltRegion& slot, int index) {
                const Json& row = shown_[tab].at(index);
                // The click handler holds its own copy of the row, so it opens the account the
                // card was made for even if the model has since moved to another page. The company
                // and hubs are those known when the card is bound.
                slot.setContent(new UserCard(row, companyOf(row), tab == merchantsTab, hubs_,
                                             [this, tab, row] { openDialog(tab, row); }));
            });
        pagers_[tab] = new RebuiltRegion;
        auto* body = withKey(
            new AppPageBody(Column{empty_[tab], cards_[tab], pagers_[tab], Stretch{}}.spacing(AppSpace::s12).build(),
                            AppPageBody::fullWidth),
            tab == staffTab ? u"users-staff-list"_s : u"users-merchants-list"_s);
        body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
        bodies_->addWidget(body);
    }
    // Connected after the tabs are added, so the selection of the first tab goes unnoticed here;
    // the call to showTab() at the end of the constructor makes up for it.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { showTab(index); });

    auto* page = new QWidget;
    Column{header, Column{tabCard}.padding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, 0)), Flex{1, bodies_}}
        .attachTo(page);
    // A reload shows the loading view again, never the list read before it (another user's, after a
    // sign-in).
    const auto reloadShowsLoading = [](const AsyncValue<QList<Json>>& value) {
        return value.isLoading() ? AsyncValue<QList<Json>>::loading() : value;
    };
    Column{new AsyncValueView(adminUsersProvider, reloadShowsLoading, page,
                              {.show = [this](const QList<Json>& rows) { showRows(rows); },
                               .loading = bilingual(u"جاري تحميل المستخدمين"_s, u"Loading users..."_s),
                               .errorPrefix = bilingual(u"خطأ: "_s, u"Error: "_s)},
                              nullptr, container())}
        .attachTo(this);

    // While an account change is running the button is disabled, so a second new account cannot be
    // started from it meanwhile.
    watch(userAccountsControllerProvider, [this](const UserAccountsState& state) { add_->setEnabled(!state.busy); });
    watch(shippingCompaniesProvider, [this](const AsyncValue<QList<ShippingCompany>>& value) {
        // The field has to be set before the pages are shown again, since binding a card looks up
        // its company there. Each tab is shown at the page it was on, so the user keeps their
        // place.
        companies_ = valueOrEmpty(value);
        showPage(staffTab, pages_[staffTab]);
        showPage(merchantsTab, pages_[merchantsTab]);
    });
    watch(hubsProvider, [this](const AsyncValue<QList<Hub>>& value) {
        hubs_ = valueOrEmpty(value);
        showPage(merchantsTab, pages_[merchantsTab]);
    });
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& value) {
        // Nothing is redrawn, because the profile is used only when a dialog opens. Without a
        // usable profile the viewer counts as neither owner nor manager.
        profile_ = value.hasValue() && !value.hasError() ? value.value() : std::nullopt;
    });
    watch(regionalSettingsProvider, [](const auto&) {});
    showTab(staffTab);
    retranslateUi();
}

// The rows are split first, as the titles count them and showPage() cuts its pages from them. Both
// tabs go back to page 0, because a new list may be shorter and the old page may no longer exist.
void AdminUserManagementScreen::showRows(const QList<Json>& rows) {
    rows_ = splitUserTabs(rows);
    retranslateUi();
    pages_[staffTab] = 0;
    pages_[merchantsTab] = 0;
    showPage(staffTab, 0);
    showPage(merchantsTab, 0);
}

// Runs when the language changes and also when the number of rows does. In the constructor the
// rows are still empty, so both counts start at zero. An ampersand in a tab's text would be taken
// by Qt as a shortcut mark, which is why the titles pass through mnemonicFreeText().
void AdminUserManagementScreen::retranslateUi() {
    tabs_->setTabText(staffTab, mnemonicFreeText(staffTabTitle(rows_.staff.size())));
    tabs_->setTabText(merchantsTab, mnemonicFreeText(merchantsTabTitle(rows_.merchants.size())));
}

// Keeps the stack and the add button in step with the tab. The text and icon change together, as
// the button adds a merchant on one tab and a team member on the other.
void AdminUserManagementScreen::showTab(int index) {
    bodies_->setCurrentIndex(index);
    if (index == merchantsTab)
        bindText(add_, u"إضافة تاجر جديد"_s, u"Add New Merchant"_s);
    else
        bindText(add_, u"إضافة عضو للفريق"_s, u"Add Team Member"_s);
    add_->setIcon(
        materialIcon(index == merchantsTab ? u"storefront"_s : u"person_add"_s, [] { return AppPalette::white; }));
}

// Gives the row's id as text, or an empty string when there is none to read; rows without an id
// therefore share the same key.
QString AdminUserManagementScreen::rowKey(const Json& row) {
    return anyTextField(presentField(row, "id")).value_or(QString());
}

// Pages count from 0. With a page size of 20 and 45 rows, for example, page 2 starts at row 40 and
// shows 5 cards, and there is no next page because 40 + 20 is not below 45.
void AdminUserManagementScreen::showPage(int tab, int page) {
    const QList<Json>& rows = tab == merchantsTab ? rows_.merchants : rows_.staff;
    const int total = int(rows.size());
    const int first = page * cardsPerPage;
    empty_[tab]->setVisible(rows.isEmpty());
    cards_[tab]->setVisible(!rows.isEmpty());
    // Near the end of the list mid() returns just the rows that are left, so the last page needs
    // no special case.
    shown_[tab].setItems(rows.mid(first, cardsPerPage));
    // A list that fits exactly on one page gets no pager, and one left from a longer list is
    // cleared.
    if (total > cardsPerPage) {
        const AppPager::Page shown{
            .page = page, .pageSize = cardsPerPage, .total = total, .hasMore = first + cardsPerPage < total};
        // A new pager is made each time because its two actions hold the page number they were
        // made for; an old one would step from the wrong page.
        pagers_[tab]->setContent(withKey(
            new AppPager(
                shown, [this, tab, page] { showPage(tab, page - 1); }, [this, tab, page] { showPage(tab, page + 1); }),
            u"users-pager"_s));
    } else {
        pagers_[tab]->clear();
    }
    pages_[tab] = page;
}

// An empty row opens the dialog for adding, a filled one for editing. A dialog function handed to
// the constructor takes the place of the built-in dialog for its tab, and then none of the choices
// below are made.
void AdminUserManagementScreen::openDialog(int tab, std::optional<Json> row) {
    const auto& open = tab == merchantsTab ? dialogs_.merchant : dialogs_.staff;
    if (open) return open(this, std::move(row));
    const bool owner = profile_ && profile_->role == UserRole::platformOwner;
    if (tab == merchantsTab) {
        return showMerchantDialog(this, {.companies = companies_,
                                         .viewerCompanyId = profile_ ? profile_->companyId : std::nullopt,
                                         .hubs = hubs_,
                                         .viewerIsPlatformOwner = owner,
                                         .merchant = std::move(row)});
    }
    // Owners, admins and the operation role count as managers. Hubs can be managed only for an
    // existing account, so adding a new one leaves that off even for them.
    const bool manager =
        profile_ && (owner || profile_->role == UserRole::admin || profile_->role == UserRole::operation);
    showUserAccountDialog(this, {.mayManageHubs = row.has_value() && manager,
                                 .companies = companies_,
                                 .viewerCompanyId = profile_ ? profile_->companyId : std::nullopt,
                                 .hubs = hubs_,
                                 .viewerIsPlatformOwner = owner,
                                 .employee = std::move(row)});
}

// Finds the row's company by id in the list last read. The result is empty when the row names no
// company, when the list has not arrived or failed, or when the id is not in it.
std::optional<ShippingCompany> AdminUserManagementScreen::companyOf(const Json& row) const {
    const std::optional<QString> id = anyTextField(presentField(row, "company_id"));
    if (!id) return std::nullopt;
    for (const ShippingCompany& company : companies_) {
        if (company.id == *id) return company;
    }
    return std::nullopt;
}

}  // namespace tarvo
