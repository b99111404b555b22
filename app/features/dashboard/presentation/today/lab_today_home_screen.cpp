/*
 * Lays out the lab's home page and connects its controls to routes, the command palette and the
 * assistant. The constructor builds the fixed parts once; the greeting and the summary sit in
 * regions of their own and are rebuilt whenever the profile, the day's figures or the language
 * change. Typed text is sorted by askTargetOf and then goes either to the shipment search or to
 * the palette. The role is read from the profile at the moment it is needed, not stored.
 */
#include "features/dashboard/presentation/today/lab_today_home_screen.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/presentation/dashboard_slots.h"
#include "core/providers/refresh_counters.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/providers/dashboard_providers.h"
#include "features/dashboard/presentation/today/couriers_in_field_section.h"
#include "features/dashboard/presentation/today/lab_today_texts.h"
#include "features/dashboard/presentation/today/today_decision_section.h"
#include "features/labs/presentation/providers/lab_providers.h"
#include "features/operations/presentation/providers/operations_today_provider.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtCore/QLocale>
#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int labFieldRows = 6;

// Knows nothing of the screen: what the two buttons do comes in as functions, which are moved into
// them.
QWidget* labBanner(std::function<void()> back, std::function<void()> tellUs) {
    auto* banner = withKey(new PaintedArea([](QPainter& p, const QRectF& box) {
        p.setPen(QPen(QColor::fromRgba(color_space::withOpacity(AppPalette::violet500, 0.35)), 1));
        p.setBrush(QColor::fromRgba(color_space::withOpacity(AppPalette::violet500, 0.08)));
        // A 1 pixel pen is centred on its path, so half of it falls outside. The inset of 0.5 on
        // each side keeps the whole border within the box.
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rMedium, AppRadius::rMedium);
    }),
                           u"lab-banner"_s);
    auto* text = new ThemedText(u"lab-banner-text"_s, [] { return AppType::body(); }, 3);
    // bindText takes the Arabic text first and the English second. Both are plain strings, so
    // swapping them would still compile.
    bindText(text, &ThemedText::setText, u"دي الشاشة الأولى الجديدة من مختبر ترفو، لسه تجريبية."_s,
             u"This is the new first screen from Tarvo Lab. It is still a beta."_s);
    auto* backButton = withKey(new AppButton({}, std::move(back), AppButtonVariant::tertiary), u"lab-today-back"_s);
    bindText(backButton, u"رجعني للقديمة"_s, u"Back to the usual one"_s);
    backButton->setCompact(true);
    auto* tell = withKey(new AppButton({}, std::move(tellUs), AppButtonVariant::tertiary), u"lab-today-tell-us"_s);
    bindText(tell, u"قولنا رأيك"_s, u"Tell us"_s);
    tell->setCompact(true);
    Row{Flex{1, Align{Qt::AlignVCenter, text}}, backButton, tell}.spacing(AppSpace::s8).padding(AppSpace::s14, AppSpace::s10).attachTo(banner);
    return banner;
}

}  // namespace

// greeting_ and summary_ have to exist before the watches and retranslateUi() at the end, which
// fill them.
LabTodayHomeScreen::LabTodayHomeScreen(DashboardParts parts, QWidget* parent)
    : ConsumerView(parent),
      parts_(std::move(parts)),
      greeting_(new RebuiltRegion),
      summary_(new RebuiltRegion),
      ask_(withKey(new QLineEdit, u"lab-today-ask"_s)) {
    setObjectName(u"lab-today-home"_s);
    bindText(ask_, u"اكتب رقم بوليصة أو موبايل عميل، أو اللي عاوز تعمله"_s,
             u"Type a waybill, a customer phone, or what you want to do"_s);
    // Enter and the search button share submitAsk(), so both treat the text alike.
    connect(ask_, &QLineEdit::returnPressed, this, [this] { submitAsk(); });
    auto* search = withKey(new AppButton({}, [this] { submitAsk(); }, AppButtonVariant::primary), u"lab-today-search"_s);
    bindText(search, u"دور"_s, u"Search"_s);

    // One line per shortcut: key, Arabic label, English label, action. The table is local to the
    // constructor, so each button gets its own copy of the action, which captures this screen and
    // is run on a later tap.
    const struct {
        const char* key;
        QString ar;
        QString en;
        std::function<void()> action;
    } chips[] = {
        {"lab-chip-new-shipment", u"شحنة جديدة"_s, u"New shipment"_s, [this] { go(createShipmentRoute()); }},
        {"lab-chip-excel", u"ارفع شيت إكسيل"_s, u"Upload an Excel sheet"_s, [this] { go(bulkUploadRoute()); }},
        {"lab-chip-warehouse", u"المخزن"_s, u"Warehouse"_s, [this] { go(warehouseRoute()); }},
        {"lab-chip-courier-cash", u"عهدة المناديب"_s, u"Courier cash"_s, [this] { go(financeCustodyRoute()); }},
        {"lab-chip-assistant", u"اسأل المساعد"_s, u"Ask the assistant"_s,
         [this] {
             // The assistant is an optional part: when none was supplied, the tap does nothing.
             // Calling an empty std::function would throw.
             if (parts_.assistant) parts_.assistant(this, currentRole());
         }},
    };
    std::vector<LayoutItem> chipButtons;
    for (const auto& chip : chips) {
        auto* button = withKey(new AppButton({}, chip.action, AppButtonVariant::secondary), QString::fromLatin1(chip.key));
        bindText(button, chip.ar, chip.en);
        button->setCompact(true);
        chipButtons.emplace_back(button);
    }

    // Switching the lab home off changes a provider that LabAwareDashboard watches, which then
    // puts the usual dashboard in this screen's place. The callback should therefore do nothing
    // with the screen after that call.
    auto* body = withKey(new AppPageBody(Column{labBanner([this] { read(labTodayHomeProvider.notifier()).setEnabled(false); },
                                                          [this] { go(newSuggestionRoute()); }),
                                                greeting_, summary_,
                                                Row{Flex{1, ask_}, search}.spacing(AppSpace::s8),
                                                Wrap{std::move(chipButtons)}.spacing(AppSpace::s8),
                                                new TodayDecisionSection, new CouriersInFieldSection(labFieldRows), Stretch{}}
                                             .spacing(AppSpace::s16)
                                             .build(),
                                         maximumWidth),
                         u"lab-today-body"_s);
    body->setContentPadding(QMargins(AppSpace::s24, AppSpace::s24, AppSpace::s24, AppSpace::s24));
    Column{body}.attachTo(this);

    auto* refreshAction = withKey(new QAction(this), u"lab-today-refresh-action"_s);
    refreshAction->setShortcut(QKeySequence::Refresh);
    // The shortcut works while the focus is on this screen or on something inside it, such as the
    // ask box, and leaves the key alone elsewhere in the window.
    refreshAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(refreshAction, &QAction::triggered, this, [this] { refresh(); });
    // Needed for both ways to refresh: Qt triggers an action's shortcut only through a widget it
    // was added to, and ActionsContextMenu lists the widget's own actions on a right click.
    addAction(refreshAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    watch(userProfileProvider, [this](const auto&) { showGreeting(); });
    watch(operationsTodayProvider, [this](const auto&) { showSummary(); });
    // Gives the refresh action its first text and fills both regions for the current language.
    // Called from the constructor, it runs this class's version, not one of a derived class.
    retranslateUi();
}

// The action isn't kept in a member, so it is found again by its key among the children; the two
// keys must stay the same. The greeting and the summary choose their language while being built,
// so they are built anew.
void LabTodayHomeScreen::retranslateUi() {
    if (QAction* action = findChild<QAction*>(u"lab-today-refresh-action"_s)) action->setText(trText(u"تحديث"_s, u"Refresh"_s));
    showGreeting();
    showSummary();
}

void LabTodayHomeScreen::refresh() {
    container().invalidate(dashboardStatsProvider);
    notifyOperationalMutation(container());
}

// The target's text is already trimmed. An empty box does nothing, "AB123" opens the shipment
// search, and "المخزن", which has no digit or Latin letter, goes to the command palette as its
// starting text.
void LabTodayHomeScreen::submitAsk() {
    const AskTarget target = askTargetOf(ask_->text());
    switch (target.kind) {
    case AskTarget::Kind::nothing: return;
    case AskTarget::Kind::shipmentSearch: return go(shipmentSearchRoute(target.text));
    case AskTarget::Kind::commandPalette:
        // The palette is asynchronous, so it is handed to launch and this method returns without
        // waiting for it to close.
        launch(showAppCommandPalette(this, currentRole(), target.text), "Opening the command palette");
        return;
    }
}

void LabTodayHomeScreen::showGreeting() {
    const bool isEn = AppLocaleRegistry::isEn();
    const AsyncValue<std::optional<UserProfile>>& profile = read(userProfileProvider);
    // Without a loaded profile the name is empty, and labGreeting then leaves it out, so the
    // greeting can show before the profile arrives.
    const QString fullName = profile.hasValue() && profile.value() ? profile.value()->fullName : QString();
    // The provider holds a clock function, hence the second pair of brackets. The time is taken
    // once, so the greeting and the date below it belong to the same moment.
    const QDateTime now = read(dashboardClockProvider)();
    auto* greeting = new ThemedText(u"lab-today-greeting"_s, [] {
        TextStyle style = AppType::pageTitle();
        style.fontWeight = 800;
        return style;
    }, 2);
    greeting->setText(labGreeting(fullName, now.time(), isEn));
    auto* date = new ThemedText(u"lab-today-date"_s, [] { return AppType::secondary(); });
    // The locale follows the app's language, not the system's. The pattern gives weekday, day and
    // month without a year, such as "Monday 3 June".
    date->setText(QLocale(isEn ? u"en"_s : u"ar"_s).toString(now.date(), u"dddd d MMMM"_s));
    greeting_->setContent(Column{greeting, date}.spacing(AppSpace::s4).build());
}

void LabTodayHomeScreen::showSummary() {
    const bool isEn = AppLocaleRegistry::isEn();
    const AsyncValue<OperationsToday>& today = read(operationsTodayProvider);
    // Only a settled failure clears the line. An error that is still set while a new load runs
    // counts as loading, so the waiting text shows instead.
    if (today.hasError() && !today.isLoading()) return summary_->clear();
    auto* line = new ThemedText(u"lab-today-summary"_s, [] { return AppType::body().withColor(AppColors::textOn()); }, 3);
    // value() is read only when the data is neither loading nor failed; the check above and this
    // condition together guard it.
    line->setText(today.isLoading() ? (isEn ? u"Getting today's numbers..."_s : u"بنجيب أرقام النهارده..."_s)
                                    : labTodaySummary(today.value(), isEn));
    summary_->setContent(line);
}

// Two steps can leave no role: the provider may have no value yet, or its value may be an empty
// profile. Both give nullopt, and callers pass that on as it is.
std::optional<UserRole> LabTodayHomeScreen::currentRole() const {
    const AsyncValue<std::optional<UserProfile>>& profile = read(userProfileProvider);
    if (!profile.hasValue() || !profile.value()) return std::nullopt;
    return profile.value()->role;
}

void LabTodayHomeScreen::go(const QString& route) { read(routerProvider)->go(route); }

}  // namespace tarvo
