/*
 * Shows one company to the platform owner and carries out the owner's changes to it. The profile
 * decides between the restriction page and the detail area, which is built on the first owner
 * profile. From then on a detail answer goes through showDetail() to rebuild(), which derives the
 * values and draws the cards anew; a change in the company list or a new region choice redraws
 * from the detail already held. Status and line-haul changes go through run(), which invalidates
 * the detail provider on success, while a region choice is kept in the page and persisted without
 * touching that provider.
 */
#include "features/platform/presentation/detail/platform_company_detail_screen.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/state_error.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_info_row.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/data/models/platform_regions.h"
#include "features/platform/data/repositories/platform_control_repository.h"
#include "features/platform/presentation/companies/company_reason_dialog.h"
#include "features/platform/presentation/companies/company_status_rules.h"
#include "features/platform/presentation/detail/company_detail_values.h"
#include "features/platform/presentation/detail/company_region_dialog.h"
#include "features/platform/presentation/platform_texts.h"
#include "features/platform/presentation/platform_owner_only.h"
#include "features/platform/presentation/providers/platform_company_detail_provider.h"
#include "features/platform/presentation/providers/company_region_persistence.h"
#include "features/platform/presentation/providers/platform_control_repository_provider.h"
#include "features/platform/presentation/providers/shipping_companies_provider.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QStackedLayout>

namespace tarvo {

namespace {

// Wraps the rows in a keyed, titled card, which gives the four sections the same spacing.
QWidget* detailSection(const QString& key, const QString& title, std::vector<LayoutItem> rows) {
    auto* card = withKey(new AppSectionCard(Column{std::move(rows)}.spacing(AppSpace::s10).build()), key);
    card->setTitle(title);
    return card;
}

LayoutItem detailRow(const QString& key, const QString& label, const QString& value) {
    return withKey(new AppInfoRow(label, value), key);
}

// The status itself ends the key: "suspended" gives "company-detail-suspended".
QString statusButtonKey(const QString& status) { return u"company-detail-"_s + status; }

}  // namespace

PlatformCompanyDetailScreen::PlatformCompanyDetailScreen(QString companyId, QWidget* parent)
    : ConsumerView(parent), companyId_(std::move(companyId)) {
    setObjectName(u"platform-company-detail"_s);
    header_ = new AppPageHeader;
    bindText(header_, &AppPageHeader::setTitle, u"تفاصيل الشركة"_s, u"Company Details"_s);
    header_->setIcon(materialIcon(u"apartment"_s, [] { return themeInForce().scheme.primary; }));
    header_->setActions({withKey(new LanguageSwitcherButton, u"company-detail-language"_s)});
    const auto router = read(routerProvider);
    // Decided once, at construction: a page opened with nothing beneath it gets no back button.
    // The router is read again on the click and not captured.
    if (router && router->canPop()) header_->setBack([this] { read(routerProvider)->pop(); }, u"company-detail-back"_s);
    restricted_ = platformOwnerOnlyView(u"company-detail-restricted"_s);
    auto* pages = new QWidget;
    pages_ = new QStackedLayout(pages);
    // restricted_ must be in the stack before showProfile() runs, because a stacked layout can
    // switch only to a widget it holds.
    pages_->addWidget(restricted_);
    Column{header_, Flex{1, pages}}.attachTo(this);
    watch(userProfileProvider, [this](const auto&) { showProfile(); });
    // Picks the first page at once; the watch above handles later profile changes.
    showProfile();
}

// Runs on profile changes too. The detail area is built once and kept: if the user stops being the
// owner the stack turns to the restriction page, and a return to owner shows the same content_
// again.
void PlatformCompanyDetailScreen::showProfile() {
    const bool owner = isPlatformOwner(read(userProfileProvider));
    // Building here and not in the constructor keeps the detail and company list providers
    // unwatched by this page for anyone but the owner.
    if (owner && !content_) buildDetail();
    pages_->setCurrentWidget(owner ? content_ : restricted_);
}

// Called once, from showProfile(). sections_ has to exist before the two data sources are hooked
// up, since their callbacks end in rebuild(), which draws into it.
void PlatformCompanyDetailScreen::buildDetail() {
    sections_ = withKey(new RebuiltRegion, u"company-detail-sections"_s);
    auto* body = withKey(new AppPageBody(sections_), u"company-detail-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    content_ = withKey(new AsyncValueView(platformCompanyDetailProvider(companyId_), body,
                                          {.show = [this](const Json& detail) { showDetail(detail); },
                                           .loading = bilingual(u"جاري التحميل"_s, u"Loading..."_s)},
                                          nullptr, container()),
                       u"company-detail-area"_s);
    pages_->addWidget(content_);
    // The region falls back on the company list once it arrives.
    watch(shippingCompaniesProvider, [this](const auto&) { rebuild(); });
}

// Keeps the answer, so that rebuild() can draw again later, for a new region or company list,
// without another read.
void PlatformCompanyDetailScreen::showDetail(const Json& detail) {
    detail_ = detail;
    rebuild();
}

// Joins the held detail with this page's region choice and the company list as they are at the
// time of the call.
CompanyDetailValues PlatformCompanyDetailScreen::values() const {
    std::optional<QList<ShippingCompany>> companies;
    // A list still loading, or one with an error even if it also holds a value, is passed on as
    // none; the region then rests on the other sources.
    if (const auto* listed = container().peek(shippingCompaniesProvider); listed && listed->hasValue() && !listed->hasError())
        companies = listed->value();
    return companyDetailValues(detail_, companyId_, chosenCountry_, chosenCurrency_, companies);
}

void PlatformCompanyDetailScreen::rebuild() {
    // detail_ starts as an empty object, so a company list that arrives before the detail draws
    // nothing.
    if (!sections_ || detail_.empty()) return;
    // The old checkbox goes away with the redraw, and the new detail may have no line-haul card.
    // Clearing the pointer first makes linehaulSwitch() return null in that case and not a stale
    // widget.
    linehaul_ = nullptr;
    // The builder calls values() when it runs and captures no values, so it draws the state of
    // that moment.
    sections_->setDrawn([this] {
        const CompanyDetailValues shown = values();
        std::vector<LayoutItem> cards{identitySection(shown), regionSection(shown), metricsSection(shown)};
        if (shown.linehaul) cards.emplace_back(linehaulSection(shown));
        return Column{std::move(cards)}.spacing(AppSpace::s16).build();
    });
}

QWidget* PlatformCompanyDetailScreen::identitySection(const CompanyDetailValues& shown) {
    const QString name = detailText(shown.company, "name");
    std::vector<LayoutItem> buttons;
    // The buttons follow the current status. Two target statuses get their own look: "suspended"
    // is secondary with a shorter label than the menu's, "deactivated" is danger. The rest stay
    // primary with the menu label.
    for (const CompanyStatusAction& action : companyStatusActions(shown.status)) {
        const QString status = action.status;
        QString label = action.menuLabel;
        AppButtonVariant variant = AppButtonVariant::primary;
        if (status == u"suspended"_s) {
            label = trText(u"تعليق"_s, u"Suspend"_s);
            variant = AppButtonVariant::secondary;
        } else if (status == u"deactivated"_s) {
            variant = AppButtonVariant::danger;
        }
        // status is captured by value because the handler runs long after this loop's action is
        // gone.
        buttons.emplace_back(withKey(
            new AppButton(label, [this, status] { launch(changeStatus(status), "Changing a company's status"); }, variant),
            statusButtonKey(status)));
    }
    return detailSection(u"company-detail-identity"_s, name.isEmpty() ? trText(u"شركة"_s, u"Company"_s) : name,
                         {detailRow(u"company-detail-code"_s, trText(u"الكود"_s, u"Code"_s),
                                    shown.code.isEmpty() ? u"-"_s : shown.code),
                          detailRow(u"company-detail-status"_s, trText(u"الحالة"_s, u"Status"_s),
                                    companyStatusLabel(shown.status)),
                          Wrap{std::move(buttons)}.spacing(AppSpace::s8, AppSpace::s8)});
}

QWidget* PlatformCompanyDetailScreen::regionSection(const CompanyDetailValues& shown) {
    const bool english = AppLocaleRegistry::isEn();
    auto* configure = withKey(new AppButton(trText(u"تعديل الدولة والعملة"_s, u"Configure Region & Currency"_s),
                                            [this] { launch(editRegion(), "Editing a company's region"); },
                                            AppButtonVariant::secondary),
                              u"company-detail-region-edit"_s);
    // The colour is given as a function, so it can be looked up in the theme in force when the
    // icon is drawn.
    configure->setIcon(materialIcon(u"public"_s, [] { return themeInForce().scheme.primary; }));
    return detailSection(u"company-detail-region"_s, trText(u"الإعدادات الإقليمية والعملة"_s, u"Regional & Currency Settings"_s),
                         {detailRow(u"company-detail-country"_s, trText(u"الدولة"_s, u"Operating Country"_s),
                                    platformCountryLabel(shown.country, english)),
                          detailRow(u"company-detail-currency"_s, trText(u"العملة المعتمدة"_s, u"Operating Currency"_s),
                                    platformCurrencyOptionLabel(shown.currency, english)),
                          Align{Qt::AlignLeading, configure}});
}

QWidget* PlatformCompanyDetailScreen::metricsSection(const CompanyDetailValues& shown) {
    const Json* admin = presentField(shown.counts, "has_active_admin");
    // Only a JSON true counts as yes. A missing field, the text "true" or the number 1 all show as
    // "No (requires attention)".
    const bool hasAdmin = admin && admin->is_boolean() && admin->get<bool>();
    return detailSection(
        u"company-detail-metrics"_s, trText(u"الحسابات والنشاط"_s, u"Accounts & Operational Metrics"_s),
        {detailRow(u"company-detail-active-users"_s, trText(u"موظفين نشطين"_s, u"Active Staff"_s),
                   detailCount(shown.counts, "active_users")),
         detailRow(u"company-detail-couriers"_s, trText(u"مناديب"_s, u"Couriers"_s), detailCount(shown.counts, "couriers")),
         detailRow(u"company-detail-branches"_s, trText(u"فروع"_s, u"Branches"_s), detailCount(shown.counts, "branches")),
         detailRow(u"company-detail-shipments"_s, trText(u"شحنات 30 يوم"_s, u"30-Day Shipments"_s),
                   detailCount(shown.counts, "shipments_30d")),
         detailRow(u"company-detail-admin"_s, trText(u"مسؤول مفعل"_s, u"Active Administrator"_s),
                   hasAdmin ? trText(u"نعم"_s, u"Yes"_s) : trText(u"لا (يحتاج مراجعة)"_s, u"No (requires attention)"_s))});
}

// Needs shown.linehaul to be set, as it is dereferenced at once; rebuild() checks this before
// calling.
QWidget* PlatformCompanyDetailScreen::linehaulSection(const CompanyDetailValues& shown) {
    const Json& linehaul = *shown.linehaul;
    const Json* enabled = presentField(linehaul, "enabled");
    const bool on = enabled && enabled->is_boolean() && enabled->get<bool>();
    linehaul_ = withKey(new QCheckBox(trText(u"الشركة بتنقل شكاير شركات شحن بين فروعها"_s,
                                             u"The company carries shipping companies’ sacks between their branches"_s)),
                        u"company-detail-linehaul-switch"_s);
    // Set before the signal is connected, or drawing an enabled company would itself start a
    // change.
    linehaul_->setChecked(on);
    QCheckBox* toggle = linehaul_;
    // A click is treated as a request, not as the new state. With on = true, a click sends wanted
    // = false; the box is put back to checked, and setLinehaul(false) then asks for confirmation.
    // Cancelling or failing therefore needs no undo. The handler holds its own checkbox in toggle,
    // since linehaul_ may be cleared or replaced by a rebuild.
    connect(linehaul_, &QCheckBox::toggled, this, [this, toggle, on](bool wanted) {
        // The switch shows the last detail read until a reload brings the new one.
        const QSignalBlocker quiet(toggle);
        // Without the blocker above, this would emit toggled again and launch a second change with
        // the opposite value.
        toggle->setChecked(on);
        launch(setLinehaul(wanted), "Switching a company's line-haul sacks");
    });
    auto* subtitle = new ThemedText(u"company-detail-linehaul-subtitle"_s, [] { return AppType::secondary(); }, 3);
    subtitle->setText(trText(u"لما تتفتح، \"الشكاير\" بتظهر في قايمة الشركة وفي تطبيق المندوب."_s,
                             u"When on, \"Sacks\" shows in the company menu and in the courier app."_s));
    // Goes through the text form: a missing count is "0" and so 0, and text that is not a whole
    // number also gives 0.
    const auto count = [&](const Json& object, const char* key) { return detailCount(object, key).toLongLong(); };
    return detailSection(
        u"company-detail-linehaul"_s, trText(u"نقل الشكاير"_s, u"Line-haul sacks"_s),
        {Column{linehaul_, subtitle}.spacing(AppSpace::s4),
         detailRow(u"company-detail-sacks"_s, trText(u"شكاير اتسجلت (30 يوم)"_s, u"Sacks registered (30 days)"_s),
                   detailCount(linehaul, "sacks_30d")),
         detailRow(u"company-detail-pickups"_s, trText(u"صور استلام"_s, u"Pickup photos"_s), detailCount(linehaul, "pickups_30d")),
         detailRow(u"company-detail-deliveries"_s, trText(u"صور تسليم"_s, u"Delivery photos"_s),
                   detailCount(linehaul, "deliveries_30d")),
         detailRow(u"company-detail-messages"_s, trText(u"رسايل الجروبات"_s, u"Group messages"_s),
                   groupMessagesText(count(shown.messages, "sent"), count(shown.messages, "waiting"),
                                     count(shown.messages, "failed"), count(shown.messages, "stopped"))),
         detailRow(u"company-detail-last-photo"_s, trText(u"آخر صورة"_s, u"Last photo"_s),
                   formatDetailTime(presentField(linehaul, "last_photo_at")))});
}

// Shared end of the status and line-haul changes: runs the change, reports the outcome, and on
// success invalidates the detail. Both arguments are taken by value, so they live in the coroutine
// frame until it finishes; the lambda that refers to change relies on that.
QCoro::Task<> PlatformCompanyDetailScreen::run(std::function<QCoro::Task<>()> change, QString success) {
    // The container and id are fetched before the await, so what follows it uses no member of the
    // screen, which may be gone by then.
    ProviderContainer& providers = container();
    const QString id = companyId_;
    const ChangeOutcome<> outcome = co_await runChange(
        this, {.success = [success] { return success; }, .failurePrefix = bilingual(u"الإجراء ما كملش: "_s, u"Failed to complete action: "_s)},
        [&] { return change(); });
    // After a failure the provider is left alone and the page keeps showing the last detail read.
    if (outcome.succeeded()) providers.invalidate(platformCompanyDetailProvider(id));
}

// Asks for a reason, then sends the new status. The status is passed by value because a reference
// to the caller's string might not outlive the awaits.
QCoro::Task<> PlatformCompanyDetailScreen::changeStatus(QString status) {
    QPointer self(this);
    // The reactivation text is the default and stands for any status other than the two checked
    // below.
    QString success = trText(u"تمت إعادة التفعيل"_s, u"Company reactivated"_s);
    if (status == u"suspended"_s) success = trText(u"تم تعليق الشركة"_s, u"Company suspended"_s);
    if (status == u"deactivated"_s) success = trText(u"تم إلغاء التعاقد"_s, u"Company contract deactivated"_s);
    const std::optional<QString> reason =
        co_await promptCompanyReason(this, {.title = companyStatusDialogTitle(status), .required = false});
    // self turns null if the screen is destroyed while the dialog is open, so it is checked before
    // read() touches the screen. No reason object means the dialog was left and nothing is sent;
    // an empty reason is not stopped here.
    if (!self || !reason) co_return;
    const auto repository = read(platformControlRepositoryProvider);
    const QString id = companyId_;
    const QString why = *reason;
    // The lambda owns copies of all it needs and does not capture the screen.
    co_await run([repository, id, status, why] { return repository->setCompanyStatus(id, status, why); }, success);
}

QCoro::Task<> PlatformCompanyDetailScreen::setLinehaul(bool enabled) {
    QPointer self(this);
    // Only switching off asks first; switching on goes straight to the request.
    if (!enabled) {
        const bool off = co_await AppConfirmDialog::show(
            this, trText(u"تقفل \"نقل الشكاير\" للشركة دي؟"_s, u"Turn line-haul sacks off for this company?"_s),
            trText(u"الشكاير المسجلة هتفضل زي ما هي، بس صفحة \"الشكاير\" هتختفي عندهم وعند المناديب، والصور اللي لسه ماتبعتتش على واتساب هتقف."_s,
                   u"Registered sacks stay, but the sacks screens disappear for them and their couriers, and photos not yet sent to WhatsApp stop."_s),
            materialIcon(u"inventory"_s, [] { return AppPalette::white; }), trText(u"اقفلها"_s, u"Turn off"_s),
            {.cancelLabel = trText(u"إلغاء"_s, u"Cancel"_s), .destructive = true});
        // Checked before members are used again, as the screen may have gone while the question
        // was open. Declining ends here with the switch already back at its old state.
        if (!self || !off) co_return;
    }
    const auto repository = read(platformControlRepositoryProvider);
    const QString id = companyId_;
    const QString success =
        enabled ? trText(u"اتفتحت \"نقل الشكاير\". هتظهر عند الشركة لما تفتح السيستم من جديد."_s,
                         u"Line-haul sacks are on. The company sees them the next time it opens the system."_s)
                : trText(u"اتقفلت \"نقل الشكاير\" للشركة."_s, u"Line-haul sacks are off for the company."_s);
    co_await run([repository, id, enabled] { return repository->setCompanyLinehaul(id, enabled); }, success);
}

// Opens the dialog with the region now shown, then applies the pair to this page and persists it.
QCoro::Task<> PlatformCompanyDetailScreen::editRegion() {
    QPointer self(this);
    // Taken before the await and kept, so shown.code used for persisting below belongs to the
    // region the dialog was opened with.
    const CompanyDetailValues shown = values();
    const std::optional<CachedCompanyRegion> chosen = co_await promptCompanyRegion(this, shown.country, shown.currency);
    if (!self || !chosen) co_return;
    // Set before persisting. These come first in companyDetailValues(), so both rebuild() calls
    // below show the new pair, even when persisting throws.
    chosenCountry_ = chosen->countryCode;
    chosenCurrency_ = chosen->currencyCode;
    try {
        persistCompanyRegion(container(), shown.code, companyId_, chosen->countryCode, chosen->currencyCode);
    } catch (const StateError&) {
        // The message is made inside the handler because std::current_exception() gives the error
        // only while it is being handled. Exceptions other than StateError are not caught here and
        // leave the coroutine.
        AppSnackbars::error(this, friendlyErrorMessage(std::current_exception()));
        rebuild();
        co_return;
    }
    // The detail is not read again: the new pair is merged into the one already held.
    rebuild();
    AppSnackbars::success(this, regionSavedText(chosen->countryCode, chosen->currencyCode));
}

}  // namespace tarvo
