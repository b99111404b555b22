/*
 * Switches between a restriction page and the company list according to the user's profile, and
 * runs the actions started from the list. The companies provider delivers a list, which fills the
 * grid's model and rebuilds the counter. The header button and the cards' callbacks start
 * coroutines that ask for input in a dialog, send the change and drive the busy state through
 * setBusy. A successful status change, or a return from the detail page, invalidates the provider
 * so that the list is loaded again.
 */
#include "features/platform/presentation/companies/company_management_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_screen.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/data/repositories/platform_control_repository.h"
#include "features/platform/presentation/companies/company_card.h"
#include "features/platform/presentation/companies/company_reason_dialog.h"
#include "features/platform/presentation/companies/company_status_rules.h"
#include "features/platform/presentation/platform_owner_only.h"
#include "features/platform/presentation/providers/platform_companies_provider.h"
#include "features/platform/presentation/providers/platform_control_repository_provider.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QPointer>
#include <algorithm>
#include <QtGui/QShowEvent>
#include <QtWidgets/QStackedLayout>

namespace tarvo {

// Divides the width by one cell plus its gap, 420 + 14 = 434, and rounds up: 434 gives one column,
// 435 gives two and 1000 gives three. A width of 0 would give none, so the result is held at one
// or more.
int CompanyManagementScreen::gridColumns(int width) {
    const int step = cellMaxWidth + cellGap;
    return std::max(1, (width + step - 1) / step);
}

CompanyManagementScreen::CompanyManagementScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"company-management"_s);
    restricted_ = platformOwnerOnlyView(u"companies-restricted"_s);
    create_ = withKey(new AppButton(QString(), [this] { launch(createCompany(), "Creating a company"); },
                                    AppButtonVariant::primary),
                      u"companies-create"_s);
    bindText(create_, u"شركة شحن جديدة"_s, u"New Carrier Company"_s);
    create_->setIcon(materialIcon(u"add_business"_s, [] { return AppPalette::white; }));

    counter_ = withKey(new RebuiltRegion, u"companies-counter"_s);
    grid_ = withKey(new LazyList, u"companies-grid"_s);
    grid_->setSpacing(cellGap, cellGap);
    grid_->setColumns([](int width) { return gridColumns(width); });
    // The grid reads the member model, so showCompanies only has to replace its items.
    grid_->setModel(&companies_);
    // These callbacks capture the screen itself, so a card must not call them after the screen is
    // gone.
    const CompanyCardActions actions{
        .open = [this](const PlatformCompanySummary& company) { openDetail(company); },
        .edit = [this](const PlatformCompanySummary& company) { launch(editCompany(flowHost(), company), "Editing a company"); },
        .site =
            [this](const PlatformCompanySummary& company) {
                read(routerProvider)->push(companySiteEditorRoute(company.companyId));
            },
        .statusChange =
            [this](const PlatformCompanySummary& company, const QString& status) {
                launch(changeStatus(company, status), "Changing a company's status");
            }};
    // The first function makes an empty card, the second fills it from the model's row. Since no
    // other widget type is made here, shownCards can cast the rows back.
    grid_->setRows<CompanyCard>([actions] { return new CompanyCard(actions); },
                                [this](CompanyCard& card, int row) { card.setCompany(companies_.at(row)); });

    auto* data = Column{counter_, grid_, Stretch{}}.spacing(AppSpace::s16).build();
    // Calls showCompanies with the loaded list; the loading and error texts are given in both
    // languages.
    auto* area = withKey(new AsyncValueView(platformCompaniesProvider, data,
                                            {.show = [this](const QList<PlatformCompanySummary>& list) { showCompanies(list); },
                                             .loading = bilingual(u"جاري تحميل الشركات"_s, u"Loading companies..."_s),
                                             .errorTitle = bilingual(u"تعذر تحميل البيانات"_s, u"Unable to load data"_s)},
                                            nullptr, container()),
                         u"companies-area"_s);
    screen_ = withKey(new AppScreen(area), u"companies-screen"_s);
    bindText(screen_, &AppScreen::setTitle, u"إدارة شركات الشحن"_s, u"Carrier Companies Management"_s);
    screen_->setIcon(materialIcon(u"apartment"_s, [] { return themeInForce().scheme.primary; }));
    screen_->setActions({create_});

    pages_ = new QStackedLayout(this);
    pages_->setContentsMargins(0, 0, 0, 0);
    pages_->addWidget(restricted_);
    pages_->addWidget(screen_);
    // The watch handles later profile changes, and the direct call below picks the page for the
    // profile known now. Both pages already exist, so a change of role only swaps the visible one.
    watch(userProfileProvider, [this](const auto&) { showProfile(); });
    showProfile();
}

void CompanyManagementScreen::showProfile() {
    const bool owner = isPlatformOwner(read(userProfileProvider));
    pages_->setCurrentWidget(owner ? screen_ : restricted_);
}

// The strip is made anew for each list, because its count and label are fixed when it is built.
void CompanyManagementScreen::showCompanies(const QList<PlatformCompanySummary>& companies) {
    companies_.setItems(companies);
    const QString count = QString::number(companies.size());
    counter_->setContent(withKey(
        new AppKpiStrip({{trText(u"الشركات"_s, u"Companies"_s), count,
                          materialIcon(u"apartment"_s, [] { return AppPalette::blue600; }), std::nullopt}}),
        u"companies-kpis"_s));
}

// Keeps the flag and the button's loading look together; createCompany refuses to start while the
// flag is set.
void CompanyManagementScreen::setBusy(bool busy) {
    busy_ = busy;
    create_->setLoading(busy);
}

// The host holds plain pointers to this screen and its container, and its setBusy captures the
// screen, so it must not be used once the screen is destroyed. An empty openDialog means the real
// dialog.
CompanyFlowHost CompanyManagementScreen::flowHost() {
    return {.view = this,
            .container = &container(),
            .setBusy = [this](bool busy) { setBusy(busy); },
            .openDialog = dialogOpener_};
}

void CompanyManagementScreen::setDialogOpenerForTests(
    std::function<QCoro::Task<std::optional<CompanyDialogResult>>(CompanyDialogInputs)> opener) {
    dialogOpener_ = std::move(opener);
}

QCoro::Task<> CompanyManagementScreen::createCompany() {
    if (busy_) co_return;
    QPointer self(this);
    // Taken before the dialog opens, so the same host serves the whole run, including the creation
    // after it.
    CompanyFlowHost host = flowHost();
    std::optional<CompanyDialogResult> result =
        host.openDialog ? co_await host.openDialog(CompanyDialogInputs{}) : co_await showCompanyDialog(this, {});
    // The screen may have been destroyed while the dialog was open, which would leave the host's
    // pointers dangling. An empty result means there is nothing to create.
    if (!self || !result) co_return;
    co_await createCompanyWithAdmin(std::move(host), std::move(*result));
}

// Both parameters are taken by value: the coroutine goes on after the card's callback has
// returned, when references to its arguments might no longer be valid.
QCoro::Task<> CompanyManagementScreen::changeStatus(PlatformCompanySummary company, QString status) {
    QPointer self(this);
    const std::optional<QString> reason =
        co_await promptCompanyReason(this, {.title = companyStatusDialogTitle(status), .required = true});
    // Without a reason nothing is sent, so cancelling the dialog leaves the status as it was.
    if (!self || !reason) co_return;
    const auto repository = read(platformControlRepositoryProvider);
    // Fetched before the change is awaited, so the invalidation at the end does not have to reach
    // the container through the screen.
    ProviderContainer& providers = container();
    // The request below captures by reference, which holds because the company, status, reason and
    // repository live in this coroutine's frame until the await is over.
    const ChangeOutcome<> change = co_await runChange(
        this,
        {.setBusy = [this](bool busy) { setBusy(busy); },
         .success = bilingual(u"حالة الشركة اتغيرت"_s, u"Company status updated"_s),
         .failurePrefix = bilingual(u"الحالة ما اتغيرتش: "_s, u"Failed to change status: "_s)},
        [&] { return repository->setCompanyStatus(company.companyId, status, *reason); });
    // A failed change leaves the list as it is, without a reload.
    if (change.succeeded()) providers.invalidate(platformCompaniesProvider);
}

void CompanyManagementScreen::openDetail(const PlatformCompanySummary& company) {
    // Set before the push, so it is already in place when the screen is next shown.
    detailOpen_ = true;
    read(routerProvider)->push(platformCompanyDetailRoute(company.companyId), company.companyId);
}

// Reloads once for each visit to a detail page. The first showing finds the flag unset, and a
// spontaneous event, such as the window being restored, returns early and leaves the flag for the
// real return.
void CompanyManagementScreen::showEvent(QShowEvent* event) {
    ConsumerView::showEvent(event);
    // Back from a company's detail page: its changes show in the list.
    if (event->spontaneous() || !detailOpen_) return;
    detailOpen_ = false;
    container().invalidate(platformCompaniesProvider);
}

// Covers the rows the grid currently shows, so it can be shorter than the list of companies.
QList<CompanyCard*> CompanyManagementScreen::shownCards() const {
    QList<CompanyCard*> cards;
    for (QWidget* row : grid_->shownRows()) cards << static_cast<CompanyCard*>(row);
    return cards;
}

}  // namespace tarvo
