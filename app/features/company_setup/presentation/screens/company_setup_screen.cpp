/*
 * Runs the set-up wizard on one screen: load() fetches what the steps need and fills them, and
 * saveAndNext() saves the current step and moves on. The load flags, step_ and the business mode
 * decide what is visible, and showBody() applies them, so it has to run after a change to any of
 * these. Save replies replace state_ and site_, which later saves build on. The close button works
 * during requests, so load(), the saves of the single steps and pickLogo() test a QPointer to the
 * screen before touching members after a wait.
 */
#include "features/company_setup/presentation/screens/company_setup_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/business_terms.h"
#include "core/localization/line_haul.h"
#include "core/providers/brand_providers.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_space.h"
#include "core/utils/format_error.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/company_setup/data/models/tier_prices.h"
#include "features/company_setup/data/repositories/company_setup_repository.h"
#include "features/company_setup/presentation/providers/company_setup_providers.h"
#include "features/company_setup/presentation/providers/setup_checklist_refresh.h"
#include "features/company_setup/presentation/screens/company_zones_access.h"
#include "features/company_setup/presentation/screens/setup_done_page.h"
#include "features/company_setup/presentation/screens/setup_welcome_page.h"
#include "features/company_setup/presentation/steps/setup_brand_step.h"
#include "features/company_setup/presentation/steps/setup_carriers_step.h"
#include "features/company_setup/presentation/steps/setup_couriers_step.h"
#include "features/company_setup/presentation/steps/setup_flags_step.h"
#include "features/company_setup/presentation/steps/setup_step_changes.h"
#include "features/company_setup/presentation/steps/setup_zones_step.h"
#include "features/company_setup/presentation/steps/whatsapp_status_card.h"
#include "features/company_site/data/repositories/company_site_repository.h"
#include "features/seller/data/models/seller_carriers_report.h"
#include "features/seller/data/repositories/seller_repository.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "framework/async/launch.h"
#include "framework/platform/file_selection_plugin.h"
#include "framework/platform/platform_registrar.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

constexpr int setupContentMaxWidth = 640;

// After a save that may complete the set-up: the prompt reads its state again, the checklist its sources.
void refreshAfterSetUp(ProviderContainer& providers) {
    providers.invalidate(companySetupStateProvider);
    refreshSetupChecklist(providers);
}
constexpr int setupProgressHeight = 4;

// The stored flags as the switches start: on unless stored as false; line-haul sacks only when stored
// as true.
QHash<QString, bool> storedSetupFlags(const Json& settings) {
    QHash<QString, bool> flags;
    for (const char* key : {"owner_morning_digest", "merchant_payout_message", "tracking_queue_position",
                            "tracking_courier_progress", "courier_route_auto"}) {
        const auto value = settings.find(key);
        // The comparison is between JSON values, so a stored null or the text "false" is not false
        // and leaves the switch on.
        flags.insert(QString::fromLatin1(key), !(value != settings.end() && *value == Json(false)));
    }
    const auto sacks = settings.find("linehaul_sacks");
    flags.insert(u"linehaul_sacks"_s, sacks != settings.end() && *sacks == Json(true));
    return flags;
}

Json businessModeChange(bool seller) { return Json{{"business_mode", seller ? "seller" : "courier"}}; }

FileDialogRequest logoRequest(QWidget* parent) {
    return {.parent = parent,
            .title = trText(u"اللوجو"_s, u"Logo"_s),
            .nameFilters = {u"Images (*.png *.jpg *.jpeg *.webp)"_s}};
}

// Rethrowing is the way to learn what an exception_ptr holds. The text of a FormatError is shown
// as it stands, while any other error goes through the general wording.
QString setupFailureText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const FormatError& format) {
        return QString::fromUtf8(format.what());
    } catch (...) {
        return friendlyErrorMessage(error);
    }
}

}  // namespace

// Builds every page once and keeps it. Moving between steps only changes which one is shown, so
// entries survive going back and forth until load() fills the steps again.
CompanySetupScreen::CompanySetupScreen(QWidget* parent)
    : ConsumerView(parent), title_(withKey(new QLabel, u"setup-top-title"_s)), progress_(withKey(new QProgressBar, u"setup-progress"_s)),
      body_(new QStackedWidget), error_(withKey(new AppErrorView(QString(), [this] { launch(load(), "Loading the set-up"); }), u"setup-load-error"_s)),
      counter_(new ThemedText(u"setup-question-counter"_s, [] { return TextStyle{}; })), pages_(new QStackedWidget),
      footer_(new QWidget) {
    setObjectName(u"company-setup-screen"_s);
    error_->setRetryLabel(bilingual(u"جرب تاني"_s, u"Try again"_s));
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    title_->setFont(titleFont);
    auto* close = new AppIconButton(AppGlyph::close, QString(), [this] { this->close(); });
    close->setObjectName(u"setup-close"_s);
    bindToolTip(close, u"قفل"_s, u"Close"_s);
    progress_->setFixedHeight(setupProgressHeight);
    progress_->setTextVisible(false);
    // A fixed scale of 1000 suits both modes, whatever their number of questions.
    progress_->setRange(0, 1000);

    // Back and Skip move without saving. Both read the mode at the click, because it can switch
    // while the screen is open.
    back_ = withKey(new AppButton(QString(), [this] { go(previousSetupStep(step_, BusinessTerms::isSeller())); },
                                  AppButtonVariant::tertiary),
                    u"setup-back"_s);
    skip_ = withKey(new AppButton(QString(), [this] { go(nextSetupStep(step_, BusinessTerms::isSeller())); },
                                  AppButtonVariant::secondary),
                    u"setup-skip"_s);
    next_ = withKey(new AppButton(QString(), [this] { launch(saveAndNext(), "Saving a set-up step"); },
                                  AppButtonVariant::primary),
                    u"setup-next"_s);
    next_->setIcon(glyphIcon(AppGlyph::checkCircle));
    bindText(back_, u"رجوع"_s, u"Back"_s);
    bindText(skip_, u"تخطي"_s, u"Skip"_s);
    Row{back_, Stretch{}, skip_, next_}.spacing(AppSpace::s8).padding(AppSpace::s16, AppSpace::s12).attachTo(footer_);

    welcome_ = new SetupWelcomePage({.start = [this] { go(SetupStep::brand); },
                                     .later = [this] { this->close(); },
                                     .switchMode = [this] { launch(switchMode(), "Switching the business mode"); }});
    brand_ = new SetupBrandStep([this] { launch(pickLogo(), "Uploading the logo"); });
    zonesStep_ = new SetupZonesStep;
    couriers_ = new SetupCouriersStep;
    carriers_ = new SetupCarriersStep;
    whatsapp_ = new SetupFlagsStep(
        bilingual(u"واتساب الشركة"_s, u"Company WhatsApp"_s),
        bilingual(u"الرسايل بتطلع من رقم شركتك إنت بعد ما تربطه، ومن غيره مفيش رسايل بتتبعت."_s,
                  u"Messages go out from your own company number once it is connected; nothing is sent without it."_s),
        whatsAppFlags(), new WhatsAppStatusCard);
    experience_ = new SetupFlagsStep(
        bilingual(u"العميل والمناديب"_s, u"Customers and couriers"_s),
        bilingual(u"اختار اللي يظهر للعميل في صفحة التتبع، وإزاي المناديب يرتبوا يومهم."_s,
                  u"Choose what customers see on the tracking page and how couriers order their day."_s),
        experienceFlags());
    const auto goTo = [this](const QString& route) { read(routerProvider)->go(route); };
    // Both closing pages are made up front, since the mode can still change; showBody() picks the
    // one that fits.
    companyDone_ = new SetupDonePage(false, goTo);
    storeDone_ = new SetupDonePage(true, goTo);
    for (QWidget* page : std::initializer_list<QWidget*>{welcome_, brand_, zonesStep_, couriers_, carriers_, whatsapp_,
                                                        experience_, companyDone_, storeDone_})
        pages_->addWidget(page);

    auto* column = Column{counter_, pages_, Stretch{}}.spacing(AppSpace::s12).build();
    column->setMaximumWidth(setupContentMaxWidth);
    auto* scroll =
        new AppPageBody(Column{Align{Qt::AlignHCenter | Qt::AlignTop, column}}.build(), AppPageBody::fullWidth);
    scroll->setContentPadding(QMargins(AppSpace::s20, AppSpace::s20, AppSpace::s20, AppSpace::s20));
    // The order of these three is the index showBody() uses: 0 loading, 1 error, 2 the wizard.
    body_->addWidget(new AppLoadingView);
    body_->addWidget(error_);
    body_->addWidget(scroll);

    // The profile can arrive or change after the screen is built, and the welcome page shows the
    // user's name. The widgets retranslateUi() writes to must exist by this point.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>&) { retranslateUi(); });
    Column{Row{Flex{1, title_}, close}.spacing(AppSpace::s8).padding(AppSpace::s16, AppSpace::s8), progress_,
           Flex{1, body_}, footer_}
        .attachTo(this);
    showBody();
    launch(load(), "Loading the set-up");
}

// Only the preferences are required, and their failure shows the error view. Site settings, zones
// and carriers are optional: when one of these reads fails, the wizard opens without that data.
// The answers are collected in locals, so a load that ends early leaves state_, site_ and zones_
// as they were.
QCoro::Task<> CompanySetupScreen::load() {
    QPointer self(this);
    loading_ = true;
    loadFailed_ = false;
    showBody();
    std::optional<CompanySetupState> state;
    std::exception_ptr failure;
    try {
        state = co_await read(companySetupRepositoryProvider)->fetch();
    } catch (...) {
        // Kept for after the block, so the test that the screen still exists comes before the
        // handling of either outcome.
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        loading_ = false;
        loadFailed_ = true;
        error_->setMessage(friendlyErrorMessage(failure));
        showBody();
        co_return;
    }
    std::optional<CompanySiteSettings> site;
    try {
        site = co_await CompanySiteRepository().fetchSettings();
    } catch (...) {
    }
    if (!self) co_return;
    QList<Zone> zones;
    try {
        zones = co_await readCompanyZones(container());
    } catch (...) {
    }
    if (!self) co_return;
    QStringList carriers;
    if (BusinessTerms::isSeller()) {
        try {
            const SellerRepository sellers;
            QCoro::Task<SellerCarriersReport> reading = sellers.report();
            const SellerCarriersReport existing = co_await std::move(reading);
            for (const SellerCarrier& carrier : existing.carriers) carriers.append(carrier.name);
        } catch (...) {
        }
        if (!self) co_return;
    }
    // Nothing waits from here on, so the members and the step widgets change together.
    state_ = state;
    site_ = site;
    zones_ = zones;
    brand_->showSite(site_);
    couriers_->showState(*state_);
    zonesStep_->choose(initialTierPrices(zones_));
    const QHash<QString, bool> flags = storedSetupFlags(state_->settings);
    whatsapp_->showFlags(flags);
    experience_->showFlags(flags);
    carriers_->showExisting(carriers);
    loading_ = false;
    // A company that has completed the set-up goes straight to the first question. switchMode()
    // overrides this by going to welcome after its load.
    if (state_->setupCompletedAt) step_ = SetupStep::brand;
    showBody();
}

// The mode is read once, so the saved step and the one after it come from the same flow. The
// failure is shown here so that a FormatError keeps its own text. Only a successful save moves on;
// after a failed one the user stays on the step and can try again.
QCoro::Task<> CompanySetupScreen::saveAndNext() {
    const bool seller = BusinessTerms::isSeller();
    const ChangeOutcome<> change =
        co_await runChange(this, {.setBusy = [this](bool saving) { setSaving(saving); }, .callerShowsFailure = true},
                           [&] { return saveStep(step_, seller); });
    if (change.failed()) AppSnackbars::error(this, setupFailureText(change.error()));
    if (change.succeeded()) go(nextSetupStep(step_, seller));
}

// What a step needs of the page is read before its first request: the page may close while it is sent.
QCoro::Task<> CompanySetupScreen::saveStep(SetupStep step, bool seller) {
    QPointer self(this);
    ProviderContainer& providers = container();
    // The last question of each flow makes the completing save: couriers for a seller, experience
    // for a courier company. These are also the steps that refresh the prompt and the checklist.
    switch (step) {
    case SetupStep::brand:
        co_await saveBrand();
        break;
    case SetupStep::zones:
        co_await saveZones();
        break;
    case SetupStep::couriers:
        if (!seller) {
            co_await saveCouriers();
            break;
        }
        // Carriers come before the completing save. If one cannot be added, the exception leaves
        // this method and the set-up is not marked complete.
        co_await saveCarriers();
        if (!self) co_return;
        // A seller's flow has no switch pages, so no flag keys are passed, only the completion.
        co_await saveFlags(QStringList(), true);
        refreshAfterSetUp(providers);
        break;
    case SetupStep::whatsapp:
        co_await saveFlags(whatsapp_->keys(), false);
        break;
    case SetupStep::experience: {
        // Read before the request because the switches may be gone after it. The app-wide setting
        // follows only once the save has succeeded, so a failed save leaves it unchanged.
        const bool lineHaul = experience_->values().value(u"linehaul_sacks"_s);
        co_await saveFlags(experience_->keys(), true);
        LineHaul::set(lineHaul);
        refreshAfterSetUp(providers);
        break;
    }
    case SetupStep::welcome:
    case SetupStep::done:
        break;
    }
}

QCoro::Task<> CompanySetupScreen::saveBrand() {
    const Json changes = brandChanges(brand_->chosenColour(), brand_->phoneText(), site_.value_or(CompanySiteSettings{}));
    // With nothing to change no request is sent, and the step still counts as saved, so the wizard
    // moves on.
    if (changes.empty()) co_return;
    QPointer self(this);
    ProviderContainer& providers = container();
    const CompanySiteSettings saved = co_await CompanySiteRepository().saveSettings(changes);
    // The brand is read again even if the screen has closed, because the save itself went through;
    // only site_ needs the screen.
    providers.invalidate(brandConfigProvider);
    if (self) site_ = saved;
}

// The rows are built against zones_, so a governorate that already has a zone is sent by its id
// and another by its name.
QCoro::Task<> CompanySetupScreen::saveZones() {
    const TierPrices prices = chosenTierPrices(zonesStep_->chosenTiers(), zonesStep_->priceTexts());
    QPointer self(this);
    co_await read(companySetupRepositoryProvider)->saveZones(zoneRowsFor(prices, zones_));
    if (!self) co_return;
    forgetCompanyZones(container());
    // Zones created by this save have ids only in a fresh list. With it, going back and saving
    // again updates them by id instead of sending their names a second time. The prices are
    // already stored here, so a failed read is not reported as a failed save.
    try {
        const QList<Zone> zones = co_await readCompanyZones(container());
        if (self) zones_ = zones;
    } catch (...) {
        // The old list stays.
    }
}

QCoro::Task<> CompanySetupScreen::saveCouriers() {
    const Json changes = courierChanges(couriers_->commissionText(), couriers_->applyToCurrent(),
                                        couriers_->attempts(), state_ ? state_->courierCount : 0);
    QPointer self(this);
    const CompanySetupState saved = co_await read(companySetupRepositoryProvider)->save(changes);
    // The next save of this step then works from the courier count in the reply.
    if (self) state_ = saved;
}

// Each carrier counts as existing once its own request succeeded, so a retry after a failure part-way
// creates none twice.
QCoro::Task<> CompanySetupScreen::saveCarriers() {
    QPointer self(this);
    // The names are settled before the loop, because addExisting() changes the list they are
    // worked out from.
    const QStringList names = carriersToCreate(carriers_->chosen(), carriers_->otherText(), carriers_->existing());
    const SellerRepository repository;
    for (const QString& name : names) {
        co_await repository.addCarrier(name);
        if (!self) co_return;
        carriers_->addExisting(name);
    }
    // Nothing was created, so the choice stays and the carrier lists need no new read.
    if (names.isEmpty()) co_return;
    carriers_->clearChoice();
    invalidateSellerCarriers(container());
}

QCoro::Task<> CompanySetupScreen::saveFlags(QStringList keys, bool complete) {
    // The switches of both pages are merged before the request, while the widgets surely exist. A
    // key present on both would take the value of the experience page. The keys argument names the
    // flags this save is about.
    QHash<QString, bool> flags = whatsapp_->values();
    flags.insert(experience_->values());
    QPointer self(this);
    const CompanySetupState saved =
        co_await read(companySetupRepositoryProvider)->save(flagChanges(keys, flags, complete));
    if (self) state_ = saved;
}

// Switches between courier and seller mode, then starts the wizard over, since the flow, the
// couriers page and the closing page depend on the mode.
QCoro::Task<> CompanySetupScreen::switchMode() {
    const bool toSeller = !BusinessTerms::isSeller();
    // The mode applies once saved, also when the page closed meanwhile.
    ProviderContainer& providers = container();
    // Holding the shared pointer here keeps the repository alive for the request, whatever happens
    // to the screen.
    const auto repository = read(companySetupRepositoryProvider);
    const ChangeOutcome<> change =
        co_await runChange(this, {.setBusy = [this](bool saving) { setSaving(saving); }}, [&]() -> QCoro::Task<> {
            // The server takes the mode first. If this throws, the app-wide mode and the cached
            // preferences stay as they were.
            co_await repository->save(businessModeChange(toSeller));
            BusinessTerms::setSeller(toSeller);
            providers.invalidate(companySetupStateProvider);
        });
    if (!change.succeeded()) co_return;
    QPointer self(this);
    co_await load();
    // After a failed load this still sets the step, but the error view stays in front because
    // loadFailed_ is set.
    if (self) go(SetupStep::welcome);
}

QCoro::Task<> CompanySetupScreen::pickLogo() {
    QPointer self(this);
    const std::optional<QString> path = co_await platformRegistrar().fileSelection().pickOpenFile(logoRequest(this));
    if (!self || !path) co_return;
    // The size is checked before the file is read, so a huge file is never loaded.
    const QFileInfo info(*path);
    if (info.size() > logoSizeLimit) {
        AppSnackbars::error(this, trText(u"اللوجو لازم يبقى أقل من 1 ميجا."_s, u"The logo must be 1 MB or smaller."_s));
        co_return;
    }
    QFile file(*path);
    // Reading one byte past the limit reveals a file that grew after the size check: it comes out
    // as limit + 1 bytes and is refused, where a read of exactly the limit would cut it off
    // unnoticed. A file that cannot be opened gives empty bytes and ends the method without an
    // upload.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(logoSizeLimit + 1) : QByteArray();
    if (bytes.isEmpty()) co_return;
    if (bytes.size() > logoSizeLimit) {
        AppSnackbars::error(this, trText(u"اللوجو لازم يبقى أقل من 1 ميجا."_s, u"The logo must be 1 MB or smaller."_s));
        co_return;
    }
    // Set only after the dialog and the checks, so the early returns above have no busy state to
    // undo.
    setSaving(true);
    try {
        // Only the file's name is sent, not the folders of its path.
        const CompanySiteSettings saved = co_await CompanySiteRepository().uploadLogo(bytes, info.fileName());
        if (self) {
            site_ = saved;
            brand_->showLogo(site_);
            container().invalidate(brandConfigProvider);
        }
    } catch (...) {
        if (self) AppSnackbars::error(this, friendlyErrorMessage(std::current_exception()));
    }
    if (self) setSaving(false);
}

// Takes any step without checking that the mode's flow has it. Callers pass a neighbour from the
// flow functions, or welcome or brand, which both flows contain.
void CompanySetupScreen::go(SetupStep step) {
    step_ = step;
    showBody();
}

void CompanySetupScreen::close() {
    const auto router = read(routerProvider);
    // The dashboard is the route handed over as the fallback.
    router->popOr(dashboardRoute());
}

// Back and Skip are disabled so that step_ cannot change under a running save. The close button
// stays usable.
void CompanySetupScreen::setSaving(bool saving) {
    saving_ = saving;
    back_->setEnabled(!saving);
    skip_->setEnabled(!saving);
    next_->setLoading(saving);
    welcome_->setSaving(saving);
    brand_->setSaving(saving);
}

// The mode can be switched only by someone with the right to edit, and only while the company has
// no shipments: with a count of 1 the offer is gone. Before the state has loaded nothing is
// offered.
bool CompanySetupScreen::switchOffered() const {
    return state_ && state_->shipmentCount == 0 && state_->canEdit;
}

// Works out everything visible from the current members and mode and keeps no memory of the last
// call, so it can be repeated freely.
void CompanySetupScreen::showBody() {
    const bool loaded = !loading_ && !loadFailed_ && state_;
    // Loading goes first, then the wizard if a state is there, else the error view.
    body_->setCurrentIndex(loading_ ? 0 : loaded ? 2 : 1);
    const bool seller = BusinessTerms::isSeller();
    // The progress bar, the counter and the footer belong to the questions, so welcome and done
    // appear without them.
    const bool question = loaded && setupQuestionSteps(seller).contains(step_);
    progress_->setVisible(question);
    counter_->setVisible(question);
    footer_->setVisible(question);
    welcome_->setSwitchOffered(switchOffered());
    QWidget* page = welcome_;
    switch (step_) {
    case SetupStep::welcome: page = welcome_; break;
    case SetupStep::brand: page = brand_; break;
    case SetupStep::zones: page = zonesStep_; break;
    // Both modes share this step value but show different pages for it: carriers to a seller,
    // couriers to a courier company.
    case SetupStep::couriers: page = seller ? static_cast<QWidget*>(carriers_) : couriers_; break;
    case SetupStep::whatsapp: page = whatsapp_; break;
    case SetupStep::experience: page = experience_; break;
    case SetupStep::done: page = seller ? storeDone_ : companyDone_; break;
    }
    pages_->setCurrentWidget(page);
    retranslateUi();
}

// Sets the texts that depend on the mode, the step or the user, which the fixed two-language
// bindings of the other labels cannot cover.
void CompanySetupScreen::retranslateUi() {
    const bool seller = BusinessTerms::isSeller();
    title_->setText(seller ? trText(u"إعداد متجرك"_s, u"Store setup"_s) : trText(u"إعداد شركتك"_s, u"Company setup"_s));
    const QList<SetupStep> questions = setupQuestionSteps(seller);
    const qsizetype at = questions.indexOf(step_);
    // On welcome and done the index is -1, so the bar and counter keep their old values;
    // showBody() has them hidden there.
    if (at >= 0) {
        // Multiplied before the integer division, which would otherwise drop the fraction. For a
        // courier company, zones is index 1 of 5 questions and gives 1000 * 2 / 5 = 400; a
        // seller's couriers step is index 1 of 2 and fills the bar.
        progress_->setValue(int(1000 * (at + 1) / questions.size()));
        const QString n = QString::number(at + 1);
        const QString m = QString::number(questions.size());
        counter_->setText(trText(u"سؤال "_s + n + u" من "_s + m, u"Question "_s + n + u" of "_s + m));
    }
    // An index of -1 cannot equal the last position, as both modes have at least two questions, so
    // only the last question shows Finish.
    next_->setText(at == questions.size() - 1 ? trText(u"خلصنا"_s, u"Finish"_s) : trText(u"التالي"_s, u"Next"_s));
    const AsyncValue<std::optional<UserProfile>>& profile = read(userProfileProvider);
    // The profile may have no value yet, or hold none for lack of a user; either way the name is
    // empty.
    const QString fullName = profile.hasValue() && profile.value() ? profile.value()->fullName : QString();
    welcome_->showNames(SetupWelcomePage::firstNameOf(fullName), state_ ? state_->companyName : QString());
}

}  // namespace tarvo
