/*
 * Runs the employee's attendance page. The employee's profile is loaded first, and showProfile
 * then builds the sections for today and the month, each with its own provider, error card and
 * retry. A press on the card starts handleAttendance, which gets the position, takes a photo,
 * uploads it and records the check-in or check-out, in that order. busy_ spans that whole run: it
 * blocks a second run and signing out, and it is passed on to the card. The members today_,
 * employeeId_ and card_ carry the state between these callbacks.
 */
#include "features/hr/presentation/screens/employee/employee_attendance_tab.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/app_timing_providers.h"
#include "core/providers/location_service_provider.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/services/location_service.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/camera/camera_photo_picker.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_controller.h"
#include "features/hr/data/repositories/hr_repository.h"
#include "features/hr/presentation/providers/hr_notifier.h"
#include "features/hr/presentation/providers/hr_providers.h"
#include "features/hr/presentation/screens/employee/attendance_day.h"
#include "features/hr/presentation/screens/employee/employee_app_bar.h"
#include "features/hr/presentation/screens/employee/widgets/attendance_card.h"
#include "features/hr/presentation/screens/employee/widgets/location_permission_dialog.h"
#include "features/hr/presentation/screens/employee/widgets/month_summary.h"
#include "features/hr/presentation/texts/hr_texts.h"
#include "features/hr/presentation/widgets/hr_view_parts.h"
#include "framework/async/launch.h"
#include "framework/platform/location_plugin.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {

const CameraPhotoRequest selfieRequest{.preferFrontCamera = true, .jpegQuality = 70, .maxWidth = 1600};

quint32 bannerFill() { return AppPalette::slate800; }

}  // namespace

EmployeeAttendanceTab::EmployeeAttendanceTab(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"employee-attendance-tab"_s);
    auto* menu = new RebuiltRegion;
    // The menu's labels are composed strings, so it sits in a region that can draw it again.
    menu->setDrawn([this] { return drawMenu(); });
    QWidget* bar = employeeAppBar(u"employee-attendance-bar"_s,
                                  bilingual(u"الحضور والانصراف"_s, u"Attendance & Check-in"_s),
                                  {new LanguageSwitcherButton, menu});

    banner_ = new RebuiltRegion;
    todayArea_ = new RebuiltRegion;
    monthArea_ = new RebuiltRegion;
    auto* monthTitle = bindText(hrText(u"employee-month-title"_s, [] {
                                    return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 16, .fontWeight = 800};
                                }),
                                bilingual(u"ملخص الشهر ده"_s, u"Current Month Summary"_s));
    auto* body = withKey(new AppPageBody(Column{banner_, todayArea_, monthTitle, monthArea_, Stretch{}}
                                             .spacing(AppSpace::s16)
                                             .build(),
                                         720),
                         u"employee-attendance-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));

    // Shown when the profile loads without error but there is none, meaning the account has no
    // employee file yet. Trying again invalidates the profile provider, so a link made in the
    // meantime is picked up without signing in again.
    AsyncEmptyState notActivated{
        .title = bilingual(u"حساب الموظف لسه مش متفعل"_s, u"Employee Account Not Activated Yet"_s),
        .message = bilingual(u"كلم الإدارة عشان يربطوا حسابك بملف الموظف."_s,
                             u"Ask the administration to link your account to your employee file."_s),
        .icon = materialIcon(u"badge"_s, [] { return AppPalette::amber500; }),
        .iconColor = AppPalette::amber500,
        .actionLabel = bilingual(u"جرب تاني"_s, u"Try again"_s),
        .action = [this] { container().invalidate(myEmployeeProfileProvider); }};
    auto* area = withKey(
        new AsyncValueView(myEmployeeProfileProvider, body,
                           {.show = [this](const std::optional<EmployeeProfile>& profile) { showProfile(profile); },
                            .isEmpty = [](const std::optional<EmployeeProfile>& profile) { return !profile; },
                            .empty = std::move(notActivated),
                            .loading = bilingual(u"جاري تجهيز حساب الموظف"_s, u"Preparing your employee account"_s)},
                           nullptr, container()),
        u"employee-profile-area"_s);
    Column{bar, Flex{1, area}}.attachTo(this);
    onRefreshKey(this, [this] { refresh(); });
}

// Receives each loaded profile. The banner is drawn again every time, while the two sections are
// rebuilt only when the employee changes, so reloading the same profile keeps the card and its
// views.
void EmployeeAttendanceTab::showProfile(const std::optional<EmployeeProfile>& profile) {
    profile_ = profile;
    // The closure can run later than this call, so it tests the current profile_; drawBanner
    // dereferences it without a check of its own.
    banner_->setDrawn([this] { return profile_ ? drawBanner() : nullptr; });
    const QString id = profile ? profile->id : QString();
    // The card_ test matters at the start, when employeeId_ is still empty: an empty id alone
    // would look like no change.
    if (id == employeeId_ && card_) return;
    employeeId_ = id;
    // Cleared before the old content is replaced, so setBusy cannot reach a card that is being
    // removed. todaySection sets it again when there is a profile.
    card_ = nullptr;
    todayArea_->setContent(profile ? todaySection(id) : nullptr);
    monthArea_->setContent(profile ? monthSection(id) : nullptr);
}

// Rebuilt on each draw with labels in the current language. Signing out comes last, set apart by a
// divider and marked destructive.
QWidget* EmployeeAttendanceTab::drawMenu() {
    const QList<AppMenuAction> entries{
        {trText(u"دليل التشغيل والتدريب"_s, u"Training & Guides"_s),
         materialIcon(u"menu_book"_s, [] { return AppColors::textSubOn(); }),
         [this] { read(routerProvider)->push(trainingRoute()); }},
        {trText(u"سياسة الخصوصية"_s, u"Privacy Policy"_s),
         materialIcon(u"privacy_tip"_s, [] { return AppColors::textSubOn(); }),
         [this] { read(routerProvider)->push(privacyRoute()); }},
        {.label = trText(u"تسجيل الخروج"_s, u"Sign Out"_s),
         .icon = materialIcon(u"logout"_s, [] { return AppPalette::red500; }),
         .onSelected = [this] { signOut(); },
         .destructive = true,
         .dividerBefore = true},
    };
    return withKey(new AppActionCluster(nullptr, {}, entries, trText(u"الحساب والخصوصية"_s, u"Account & Privacy"_s)),
                   u"employee-account-menu"_s);
}

// Requires profile_ to be set. The name, role and date are plain strings taken at the time of
// drawing, so the date moves on with the next draw and not at midnight.
QWidget* EmployeeAttendanceTab::drawBanner() const {
    auto* banner = withKey(new FilledBox([] { return FilledBox::Look{bannerFill(), 0, AppRadius::rLarge}; }),
                           u"employee-greeting"_s);
    auto* greeting = hrText(u"employee-greeting-name"_s, employeeGreetingText(profile_->fullName), [] {
        return TarvoFonts::Options{.color = AppPalette::white, .fontSize = 20, .fontWeight = 800};
    }, 2);
    auto* active = withKey(new AppStatusChip(trText(u"حساب نشط"_s, u"Active"_s), AppStatusKind::success),
                           u"employee-greeting-active"_s);
    active->setDense(true);
    auto* role = hrText(u"employee-greeting-role"_s, employeeRoleLine(profile_->department, profile_->jobTitle), [] {
        return TarvoFonts::Options{.color = AppPalette::slate200, .fontSize = 13, .fontWeight = 600};
    }, 2);
    // The date is taken after conversion to local time: 23:30 UTC is already the next day for a
    // device two hours ahead.
    auto* date = hrText(u"employee-greeting-date"_s, hrLongDateText(read(clockProvider)().toLocalTime().date()), [] {
        return TarvoFonts::Options{.color = AppPalette::slate400, .fontSize = 12};
    });
    Column{Row{Flex{1, greeting}, Align{Qt::AlignTop, active}}.spacing(AppSpace::s8), role, date}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s20)
        .attachTo(banner);
    return banner;
}

// Creates the card and the view that feeds it. Each loaded record goes both to the card and to
// today_, so what the card shows and what a press does come from the same record.
QWidget* EmployeeAttendanceTab::todaySection(const QString& employeeId) {
    card_ = new AttendanceCard([this] {
        if (busy_) return;
        // The direction is settled at the press: a check-out while the employee is on duty,
        // otherwise a check-in. It is passed by value, so a record arriving during the run cannot
        // switch it.
        launch(handleAttendance(employeeId_, attendanceDayState(today_) == AttendanceDayState::onDuty),
               "Recording attendance");
    });
    // A card may be created while a run is still going on, so it starts with the current busy
    // state.
    card_->setBusy(busy_);
    const auto entry = todayAttendanceProvider(employeeId);
    // Retry invalidates this employee's entry alone, leaving the month's section as it is.
    AppErrorView* failure = hrErrorCard(u"employee-today-error"_s, [this, entry] { container().invalidate(entry); });
    return withKey(new AsyncValueView(entry, card_,
                                      {.show =
                                           [this](const std::optional<AttendanceRecord>& record) {
                                               today_ = record;
                                               card_->setToday(record);
                                           },
                                       .errorPrefix = bilingual(u"مقدرناش نحمل حضور النهارده: "_s,
                                                                u"Could not load today's attendance: "_s),
                                       .errorPage = {failure, [failure](const QString& m) { failure->setMessage(m); }}},
                                      nullptr, container()),
                   u"employee-today-area"_s);
}

// Has the same shape as todaySection, but keeps no member: the loaded records live in the tiles'
// draw closure.
QWidget* EmployeeAttendanceTab::monthSection(const QString& employeeId) {
    auto* tiles = new RebuiltRegion;
    const auto entry = attendanceHistoryProvider(employeeId);
    AppErrorView* failure = hrErrorCard(u"employee-month-error"_s, [this, entry] { container().invalidate(entry); });
    return withKey(new AsyncValueView(entry, tiles,
                                      {.show =
                                           [tiles](const QList<AttendanceRecord>& records) {
                                               // The records are captured by copy, since the region
                                               // may draw again long after this callback has
                                               // returned.
                                               tiles->setDrawn([records] { return monthSummaryTiles(records); });
                                           },
                                       .errorPrefix = bilingual(u"مقدرناش نحمل ملخص الشهر: "_s,
                                                                u"Could not load this month's summary: "_s),
                                       .errorPage = {failure, [failure](const QString& m) { failure->setMessage(m); }}},
                                      nullptr, container()),
                   u"employee-month-area"_s);
}

// Reloads both sections for the current employee, in one batch because they show the same
// attendance. The profile is not reloaded.
void EmployeeAttendanceTab::refresh() {
    // No employee is loaded yet, so there is no provider entry to invalidate.
    if (employeeId_.isEmpty()) return;
    container().batch([this] {
        container().invalidate(todayAttendanceProvider(employeeId_));
        container().invalidate(attendanceHistoryProvider(employeeId_));
    });
}

// Ignored while attendance is being recorded, so the session does not end between the photo's
// upload and the record that refers to it.
void EmployeeAttendanceTab::signOut() {
    if (busy_) return;
    // The container is a parameter and not a capture. The lambda object is gone once this
    // statement ends, while its coroutine may still be suspended; parameters live in the
    // coroutine's frame, captures do not.
    launch([](ProviderContainer& providers) -> QCoro::Task<> {
        co_await providers.read(authControllerProvider.notifier()).signOut();
    }(container()),
           "Signing out");
}

// Keeps the flag and the card in step. The flag is set even without a card, and todaySection hands
// it to the next one.
void EmployeeAttendanceTab::setBusy(bool busy) {
    busy_ = busy;
    if (card_) card_->setBusy(busy);
}

// Records one check-in or check-out. The id is taken by value because the coroutine outlives the
// call and employeeId_ may change while it waits. Every way out with the tab still alive passes
// through the end, where busy is cleared.
QCoro::Task<void> EmployeeAttendanceTab::handleAttendance(QString employeeId, bool isCheckOut) {
    // The flag is tested again here because the card's handler checks it before launching; from
    // here to the first wait nothing else can run on this thread, so two runs cannot both pass.
    if (busy_) co_return;
    setBusy(true);
    // The tab can be destroyed during any wait below. The pointer then becomes null, and it has to
    // be tested after each co_await before this is used again.
    const QPointer<EmployeeAttendanceTab> self(this);
    ProviderContainer& providers = container();
    // The outcomes are only noted inside the try block, because C++ does not allow co_await in a
    // catch handler and the permission dialog has to be awaited.
    bool permissionRefused = false;
    bool noPosition = false;
    std::exception_ptr failure;
    try {
        // The position comes before the camera, so nobody is asked for a photo that could not be
        // recorded.
        const std::optional<GeoPosition> position = co_await providers.read(locationServiceProvider)->getCurrentLocation();
        if (!self) co_return;
        if (!position) {
            noPosition = true;
        } else {
            const auto picker = providers.read(cameraPhotoPickerProvider);
            const std::optional<QByteArray> photo = co_await picker->takePhoto(this, selfieRequest);
            if (!self) co_return;
            // Without a photo the run ends quietly: nothing is uploaded or recorded, no message
            // appears, and busy is cleared below.
            if (photo) {
                const auto repository = providers.read(hrRepositoryProvider);
                // The upload must finish first, since the record stores the path it returns. If it
                // throws, no attendance is recorded.
                const QString path = co_await repository->uploadAttendancePhoto(employeeId, *photo);
                if (!self) co_return;
                HrNotifier& notifier = providers.read(hrNotifierProvider.notifier());
                if (isCheckOut)
                    co_await notifier.checkOut(employeeId, path, position->latitude, position->longitude);
                else
                    co_await notifier.checkIn(employeeId, path, position->latitude, position->longitude);
                // The record is made by now, even if the tab is gone; only the message is skipped.
                if (self)
                    AppSnackbars::info(this, isCheckOut ? trText(u"الانصراف اتسجل"_s, u"Check-out recorded"_s)
                                                        : trText(u"الحضور اتسجل"_s, u"Check-in recorded"_s));
            }
        }
    } catch (const LocationPermissionDenied&) {
        // Caught ahead of the general handler, so a refused permission leads to the dialog and not
        // to an error message.
        permissionRefused = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    // A missing position and a refused permission end in the same dialog. Neither can occur
    // together with failure, so the error line below never follows this wait with a message to
    // show.
    if (noPosition || permissionRefused) co_await showLocationPermissionDialog(this);
    if (failure) AppSnackbars::error(this, attendanceFailureText(isCheckOut, friendlyErrorMessage(failure)));
    // Tested once more because the tab may have closed while the dialog was open.
    if (self) setBusy(false);
}

}  // namespace tarvo
