/*
 * Loads the company site settings, lets the user edit them across tabs, and saves them or uploads
 * a logo. The text fields live outside the visible view: load() fills them, buildEditing() lends
 * them to the tabs, and showState() takes them back before it drops a view. settings_ holds the
 * last answer of the backend, while the fields hold what the user is typing. The requests are
 * coroutines that may outlive the screen, so each checks a QPointer after a wait before it touches
 * a member.
 */
#include "features/company_site/presentation/screens/company_site_settings_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/network/laravel/backend_api_exception.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/company_site/data/repositories/company_site_repository.h"
#include "features/company_site/presentation/providers/company_site_providers.h"
#include "features/company_site/presentation/widgets/company_site_editor_fields.h"
#include "features/company_site/presentation/widgets/join_requests_tab.h"
#include "features/company_site/presentation/widgets/site_contact_tab.h"
#include "features/company_site/presentation/widgets/site_content_tab.h"
#include "features/company_site/presentation/widgets/site_form_checks.h"
#include "features/company_site/presentation/widgets/site_header.h"
#include "features/company_site/presentation/widgets/site_logo_file.h"
#include "features/company_site/presentation/widgets/site_look_tab.h"
#include "features/company_site/presentation/widgets/site_save_bar.h"
#include "features/company_site/presentation/widgets/site_sections_tab.h"
#include "framework/async/launch.h"
#include "framework/platform/file_selection_plugin.h"
#include "framework/platform/platform_registrar.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"
#include "framework/view/mnemonic_free_text.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLayout>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>

namespace tarvo {

namespace {

constexpr int siteEditorSpinner = 36;

// A count below 1 gives the plain label, so 0 shows "Join requests" and 3 shows "Join requests
// (3)".
QString joinRequestsTabText(int pending) {
    if (pending < 1) return trText(u"طلبات الانضمام"_s, u"Join requests"_s);
    const QString count = QString::number(pending);
    return trText(u"طلبات الانضمام ("_s + count + u")"_s, u"Join requests ("_s + count + u")"_s);
}

// The first message of the backend's field errors, else the friendly message.
QString siteSaveFailure(const std::exception_ptr& error) {
    // Rethrowing is how the type behind an exception_ptr is found. Other exception types, and a
    // backend error whose field lists are absent or empty, end at the friendly message below.
    try {
        std::rethrow_exception(error);
    } catch (const BackendApiException& backend) {
        if (backend.fieldErrors())
            for (const auto& [field, messages] : *backend.fieldErrors())
                if (!messages.isEmpty()) return messages.first();
    } catch (...) {
    }
    return friendlyErrorMessage(error);
}

}  // namespace

// Sets up the hidden holder before the fields, which are made as its children. The layout must be
// attached before showState(), which empties it and adds to it. loading_ starts as true, so the
// first view is the spinner.
CompanySiteSettingsScreen::CompanySiteSettingsScreen(std::optional<QString> companyId, bool openOnRequests, QWidget* parent)
    : ConsumerView(parent),
      companyId_(companyId && !companyId->isEmpty() ? std::move(companyId) : std::nullopt),
      openOnRequests_(openOnRequests),
      fieldsHolder_(new QWidget(this)),
      fields_(std::make_unique<CompanySiteEditorFields>(fieldsHolder_)),
      contactChecks_(std::make_unique<SiteFormChecks>()) {
    setObjectName(u"company-site-settings-screen"_s);
    fieldsHolder_->hide();
    Column{}.attachTo(this);
    showState();
    launch(load(), "Loading the company site settings");
}

// This body runs before the QWidget base deletes the child widgets, so the fields can still be
// moved back under the holder and are then released with it.
CompanySiteSettingsScreen::~CompanySiteSettingsScreen() {
    // The tab pages drop their fields with them; the fields' own list must not outlive that.
    fields_->gather();
}

// Needs a loaded profile, since it reads the current value without waiting. A platform owner gets
// the id passed to the screen, else the one in the profile. For example, a screen opened with id
// "7" gives "7" to a platform owner and nothing to any other role.
std::optional<QString> CompanySiteSettingsScreen::scopeCompanyId() const {
    const AsyncValue<std::optional<UserProfile>>& profile = read(userProfileProvider);
    if (!profile.hasValue() || !profile.value() || profile.value()->role != UserRole::platformOwner) return std::nullopt;
    if (companyId_) return companyId_;
    return profile.value()->companyId;
}

// Shows the spinner, waits for the profile and then the settings, and rebuilds the view from the
// outcome. It serves the first load, the retry button and the reload after a join request review.
QCoro::Task<> CompanySiteSettingsScreen::load() {
    loading_ = true;
    loadError_ = nullptr;
    showState();
    const QPointer<CompanySiteSettingsScreen> self(this);
    try {
        // The profile must arrive first: without it scopeCompanyId() returns nothing, and a
        // platform owner's request would lose its company id.
        co_await read(userProfileProvider.future());
        if (!self) co_return;
        const auto repository = read(companySiteRepositoryProvider);
        CompanySiteSettings loaded = co_await repository->fetchSettings(scopeCompanyId());
        if (!self) co_return;
        // Filling comes before the move, which leaves `loaded` without its contents. The spinner
        // is on show at this point, so no tab holds the service and highlight rows that fill()
        // deletes.
        fields_->fill(loaded);
        settings_ = std::move(loaded);
    } catch (...) {
        if (!self) co_return;
        loadError_ = std::current_exception();
    }
    loading_ = false;
    showState();
}

// Returns the lowest failing tab index. If contact and look both fail, the answer is contactTab
// (1). The sections and requests tabs take no part in the check.
std::optional<int> CompanySiteSettingsScreen::firstFailingTab() const {
    if (!content_) return std::nullopt;
    // Every tab is asked, so each shows its findings.
    const bool content = content_->validate();
    // The results are kept in separate variables because joining the calls with && would stop at
    // the first failure and leave later tabs unchecked.
    const bool contact = contactChecks_->validate();
    const bool look = look_->validate();
    if (!content) return contentTab;
    if (!contact) return contactTab;
    if (!look) return lookTab;
    return std::nullopt;
}

// Checks the fields, sends them, and refills the editor from what the backend answers, so the
// fields show the stored values. A failed request leaves the fields and settings_ as they were.
QCoro::Task<> CompanySiteSettingsScreen::save() {
    if (saving_) co_return;
    if (const std::optional<int> failing = firstFailingTab()) {
        showTab(*failing);
        AppSnackbars::error(this, trText(u"راجع الخانات اللي باللون الأحمر."_s, u"Please review the highlighted fields."_s));
        co_return;
    }
    // Set before the first wait, so a second press during the request returns at the top.
    saving_ = true;
    if (saveBar_) saveBar_->setSaving(true);
    // The screen can be closed while the request runs; the pointer then turns null and the
    // coroutine ends without touching members.
    const QPointer<CompanySiteSettingsScreen> self(this);
    try {
        const auto repository = read(companySiteRepositoryProvider);
        CompanySiteSettings saved = co_await repository->saveSettings(fields_->payload(), scopeCompanyId());
        if (!self) co_return;
        fields_->fill(saved);
        settings_ = std::move(saved);
        // fill() has deleted the old service and highlight fields and made new ones under the
        // hidden holder, so the content tab has to show the rows again. The page pointers are
        // tested because a reload can replace the editor with the spinner during the request.
        if (content_) content_->showRows();
        if (sections_) sections_->showSwitches();
        if (header_) header_->setContent(new SiteHeader(*settings_));
        if (look_) look_->showLogo(settings_->logoUrl);
        AppSnackbars::success(this, trText(u"تم حفظ موقع الشركة."_s, u"Company site saved."_s));
    } catch (...) {
        if (!self) co_return;
        AppSnackbars::error(this, siteSaveFailure(std::current_exception()));
    }
    saving_ = false;
    if (saveBar_) saveBar_->setSaving(false);
}

// Takes one image from the file dialog to the upload. A cancelled dialog or a file that gives no
// result ends quietly; a file that is too large gives a message and sends nothing.
QCoro::Task<> CompanySiteSettingsScreen::pickLogo() {
    if (uploading_) co_return;
    const QPointer<CompanySiteSettingsScreen> self(this);
    FileDialogRequest request{.parent = this,
                              .title = trText(u"شعار الشركة"_s, u"Company logo"_s),
                              .nameFilters = {u"Images (*.png *.jpg *.jpeg *.webp)"_s}};
    const std::optional<QString> path = co_await platformRegistrar().fileSelection().pickOpenFile(std::move(request));
    if (!self || !path) co_return;
    const std::optional<SiteLogoFile> logo = co_await readSiteLogoFile(*path);
    if (!self || !logo) co_return;
    if (logo->tooLarge) {
        AppSnackbars::error(this, trText(u"الشعار لازم يكون 1 ميجا أو أقل."_s, u"The logo must be 1 MB or smaller."_s));
        co_return;
    }
    // Set only once there is a file to send, so the early returns above have no busy state to
    // undo.
    setUploading(true);
    try {
        const auto repository = read(companySiteRepositoryProvider);
        CompanySiteSettings uploaded = co_await repository->uploadLogo(logo->bytes, logo->fileName, scopeCompanyId());
        if (!self) co_return;
        // Only the held settings follow: what the user typed stays in the fields.
        settings_ = std::move(uploaded);
        if (header_) header_->setContent(new SiteHeader(*settings_));
        if (look_) look_->showLogo(settings_->logoUrl);
        AppSnackbars::success(this, trText(u"تم تحديث الشعار."_s, u"Logo updated."_s));
    } catch (...) {
        if (!self) co_return;
        AppSnackbars::error(this, friendlyErrorMessage(std::current_exception()));
    }
    setUploading(false);
}

// Keeps the flag and the look tab in step. The flag is stored even when no tab exists, so that
// buildEditing() can pass it to the next one.
void CompanySiteSettingsScreen::setUploading(bool uploading) {
    uploading_ = uploading;
    if (look_) look_->setUploading(uploading);
}

// Replaces the whole view with the one that fits loading_ and settings_. The order matters: the
// fields are gathered first, because dropping a tab page that still held them would delete them
// too.
void CompanySiteSettingsScreen::showState() {
    // The retry button of the view being replaced may be the one whose press runs this.
    fields_->gather();
    // The same checks object is handed to a new contact tab on each rebuild, so entries from the
    // tab about to go are cleared first.
    contactChecks_->clear();
    emptyLayout(layout());
    // These pointers referred to widgets of the dropped view. Null marks "no editor on show",
    // which the other methods test before using them.
    tabs_ = nullptr;
    pages_ = nullptr;
    saveBar_ = nullptr;
    header_ = nullptr;
    content_ = nullptr;
    look_ = nullptr;
    sections_ = nullptr;
    if (loading_) {
        shown_ = withKey(Center{new ProgressSpinner(siteEditorSpinner, 3, themeInForce().scheme.primary)}.build(),
                         u"company-site-settings-loading"_s);
    } else if (!settings_) {
        auto* error = withKey(new AppErrorView(QString(), [this] { launch(load(), "Loading the company site settings"); }),
                              u"company-site-settings-error"_s);
        // The lambda keeps its own copy of the exception pointer, so the message does not depend
        // on loadError_, which the next load() resets.
        bindText(error, &AppErrorView::setMessage, TextSource([failure = loadError_] { return friendlyErrorMessage(failure); }));
        bindText(error, &AppErrorView::setTitle, u"مش قادرين نحمل إعدادات موقع الشركة"_s,
                 u"Could not load the company site settings"_s);
        error->setRetryLabel(bilingual(u"إعادة المحاولة"_s, u"Try again"_s));
        shown_ = error;
    } else {
        shown_ = buildEditing();
    }
    layout()->addWidget(shown_);
}

// Builds the editor around the existing fields; settings_ must hold a value. Tabs and pages are
// matched by index alone, so pages must be added in the order of the tab constants.
QWidget* CompanySiteSettingsScreen::buildEditing() {
    tabs_ = withKey(new QTabBar, u"company-site-tabs"_s);
    tabs_->setDocumentMode(true);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    pages_ = new QStackedWidget;
    content_ = new SiteContentTab(*fields_);
    look_ = new SiteLookTab(*fields_, [this] { launch(pickLogo(), "Uploading the company site logo"); });
    look_->showLogo(settings_->logoUrl);
    // A rebuild can happen while an upload or a save runs, so the new look tab and save bar take
    // over the current flags.
    look_->setUploading(uploading_);
    sections_ = new SiteSectionsTab(*fields_);
    pages_->addWidget(siteTabScroll(content_, u"company-site-tab-page-0"_s));
    pages_->addWidget(siteTabScroll(siteContactTab(*fields_, *contactChecks_), u"company-site-tab-page-1"_s));
    pages_->addWidget(siteTabScroll(look_, u"company-site-tab-page-2"_s));
    pages_->addWidget(siteTabScroll(sections_, u"company-site-tab-page-3"_s));
    // The tabs are added without text; retranslateUi() below writes the labels, as it does again
    // when the language changes.
    for (int i = contentTab; i < requestsTab; ++i) tabs_->addTab(QString());
    tabs_->addTab(QString());
    // A review reloads the settings, so the pending count in the tab's label follows.
    pages_->addWidget(new JoinRequestsTab(scopeCompanyId(), [this] { launch(load(), "Loading the company site settings"); }));
    saveBar_ = new SiteSaveBar([this] { launch(save(), "Saving the company site"); });
    saveBar_->setSaving(saving_);
    auto* strip = new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), 0, 0}; });
    Column{tabs_}.padding(QMargins(AppSpace::s16, 0, AppSpace::s16, 0)).attachTo(strip);
    // Held in a region whose content can be swapped, so a save or a logo upload renews the header
    // without rebuilding the tabs.
    header_ = new RebuiltRegion(QMargins(AppSpace::s20, AppSpace::s16, AppSpace::s20, AppSpace::s16));
    header_->setContent(new SiteHeader(*settings_));
    auto* editing = Column{header_, strip,
                           new ThemeDivider, Flex{1, pages_}, saveBar_}
                        .build();
    // Connected after the tabs are added, since QTabBar signals a change for the first one.
    // showTab() also needs pages_ and saveBar_, which exist by now.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { showTab(index); });
    retranslateUi();
    // With openOnRequests_ set, the editor opens on index 4, where the save bar is hidden.
    showTab(openOnRequests_ ? requestsTab : contentTab);
    return editing;
}

// Moves the tab bar, the page and the save bar's visibility together, for a click as well as for a
// call from code. Testing tabs_ is enough, because pages_ and saveBar_ are set and cleared along
// with it.
void CompanySiteSettingsScreen::showTab(int index) {
    if (!tabs_) return;
    // Without the blocker, setCurrentIndex() would emit currentChanged and enter this method a
    // second time.
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(index);
    pages_->setCurrentIndex(index);
    saveBar_->setVisible(index != requestsTab);
}

// Does nothing while the spinner or the error view is up. The requests label takes its count from
// settings_, so it is rewritten with the number of the last answer held.
void CompanySiteSettingsScreen::retranslateUi() {
    if (!tabs_) return;
    tabs_->setTabText(contentTab, mnemonicFreeText(trText(u"المحتوى"_s, u"Content"_s)));
    tabs_->setTabText(contactTab, mnemonicFreeText(trText(u"التواصل"_s, u"Contact"_s)));
    tabs_->setTabText(lookTab, mnemonicFreeText(trText(u"الشكل"_s, u"Look"_s)));
    tabs_->setTabText(sectionsTab, mnemonicFreeText(trText(u"الأقسام"_s, u"Sections"_s)));
    tabs_->setTabText(requestsTab, mnemonicFreeText(joinRequestsTabText(settings_ ? settings_->pendingJoinRequests : 0)));
}

}  // namespace tarvo
