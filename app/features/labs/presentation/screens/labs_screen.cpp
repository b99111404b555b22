/*
 * Shows the trial features as cards, with a working switch for one of them. The constructor builds
 * only the page frame and watches the user's profile and the lab's state; a change in either, or
 * in the language, rebuilds the whole content. Flipping the switch does not touch the cards
 * directly: it calls the notifier, whose new state comes back through the watch and leads to a
 * rebuild. The widgets made in a rebuild therefore hold no state that must survive the next one.
 */
#include "features/labs/presentation/screens/labs_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/status/app_status_kind.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/labs/presentation/providers/lab_providers.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QCheckBox>

namespace tarvo {

namespace {

constexpr int labCardGap = 12;

// No profile means no staff rights, and a role missing from this list is refused, so a new staff
// role has to be added here. The note shown to other users names the same groups in words; keep
// the two in step.
bool labsStaffRole(const std::optional<UserProfile>& profile) {
    return profile && (profile->role == UserRole::platformOwner || profile->role == UserRole::admin ||
                       profile->role == UserRole::operation || profile->role == UserRole::hubManager ||
                       profile->role == UserRole::customerService);
}

// One lab in a section card: the title and its chip, the description and the switch beside them (all
// one name for screen readers), and the footer under them.
QWidget* labCard(const QString& key, const QString& title, const QString& chip, AppStatusKind kind,
                 const QString& description, QCheckBox* toggle, QWidget* footer) {
    auto* heading = new ThemedText(key + u"-title"_s, [] {
        TextStyle style = AppType::cardTitle();
        style.fontWeight = 700;
        return style;
    }, 2);
    heading->setText(title);
    auto* status = withKey(new AppStatusChip(chip, kind), key + u"-chip"_s);
    status->setDense(true);
    auto* text = new ThemedText(key + u"-description"_s, [] { return AppType::body().withColor(AppColors::textSubOn()); }, 6);
    text->setText(description);
    const Column texts{Row{Flex{1, heading}, Align{Qt::AlignVCenter, status}}.spacing(AppSpace::s8), text};
    // With a switch, the texts take the remaining width and the switch stays at the top, level
    // with the title even when the description wraps. Without one, the texts are the whole line.
    // The list starts with this single item so that a footer can be appended below.
    std::vector<LayoutItem> lines{toggle ? LayoutItem(Row{Flex{1, texts.spacing(AppSpace::s6)}, Align{Qt::AlignTop, toggle}}
                                                          .spacing(AppSpace::s12))
                                         : LayoutItem(texts.spacing(AppSpace::s6))};
    // The switch has no caption of its own, so a screen reader would otherwise have nothing to say
    // about what it controls.
    if (toggle) toggle->setAccessibleName(title + u". "_s + description);
    if (footer) lines.emplace_back(footer);
    auto* card = withKey(new AppSectionCard(Column{std::move(lines)}.spacing(AppSpace::s12).build()), key);
    return card;
}

}  // namespace

// The region is created before the body because the body's column takes it in; later rebuilds
// replace what is inside the region and leave the frame alone.
LabsScreen::LabsScreen(QWidget* parent) : ConsumerView(parent), content_(new RebuiltRegion) {
    setObjectName(u"labs-screen"_s);
    // The stretch takes the spare height, so on a tall window the cards stay at the top instead of
    // spreading out.
    auto* body = new AppPageBody(Column{content_, Stretch{}}.build(), maximumWidth);
    body->setContentPadding(QMargins(AppSpace::s20, AppSpace::s20, AppSpace::s20, AppSpace::s20));
    Column{body}.attachTo(this);
    watch(userProfileProvider, [this](const auto&) { rebuild(); });
    // Watching the state also keeps the screen right when the lab is switched from somewhere else.
    watch(labTodayHomeProvider, [this](bool) { rebuild(); });
}

// The texts are resolved while the widgets are built, so a new language needs new content.
void LabsScreen::retranslateUi() { rebuild(); }

void LabsScreen::rebuild() {
    const AsyncValue<std::optional<UserProfile>>& profile = read(userProfileProvider);
    // The value is read only once there is one. While the profile has no value, the user counts as
    // not staff and the switch stays disabled; the watch on the profile rebuilds the screen when
    // that changes.
    const bool staff = profile.hasValue() && labsStaffRole(profile.value());
    const bool on = read(labTodayHomeProvider);
    // The router is read when a button is pressed, not when it is built. The buttons below keep
    // copies of this callback, so it must not capture locals of this method by reference.
    const auto go = [this](const QString& route) { read(routerProvider)->go(route); };

    auto* intro = new ThemedText(u"labs-intro"_s, [] { return AppType::body(); }, 4);
    intro->setText(trText(u"هنا بنجرب حاجات جديدة قبل ما تنزل للكل. شغل اللي عاوز تجربه، ولو معجبكش اقفله وكل حاجة ترجع زي ما كانت."_s,
                          u"This is where new things are tried before they reach everyone. Switch on what you want to try, and switch it off to get everything back as it was."_s));

    auto* toggle = withKey(new QCheckBox, u"lab-today-home-switch"_s);
    // The lab state belongs to the process and not to the user, so it can be on while the current
    // user is not staff. The switch then shows off, and the state itself is left unchanged.
    toggle->setChecked(staff && on);
    toggle->setEnabled(staff);
    // Connected after setChecked, because setting the initial check would otherwise emit toggled
    // and send the state back to the notifier on a rebuild. Without staff rights nothing is
    // connected at all.
    if (staff)
        connect(toggle, &QCheckBox::toggled, this, [this](bool enabled) { read(labTodayHomeProvider.notifier()).setEnabled(enabled); });
    QWidget* footer = nullptr;
    // The footer has three cases: staff with the lab on get the button that opens it, staff with
    // the lab off get none, and everyone else gets the note.
    if (staff && on) {
        footer = withKey(new AppButton(trText(u"افتحها"_s, u"Open it"_s), [go] { go(dashboardRoute()); }, AppButtonVariant::primary),
                         u"lab-today-open"_s);
    } else if (!staff) {
        auto* note = new ThemedText(u"lab-today-home-note"_s, [] { return AppType::secondary(); }, 3);
        note->setText(trText(u"متاحة لفريق الشركة: الإدارة والتشغيل والفروع وخدمة العملاء."_s,
                             u"Available to the company team: management, operations, branches and customer service."_s));
        footer = note;
    }
    QWidget* todayHome = labCard(
        u"lab-today-home"_s, trText(u"الشاشة الأولى الجديدة"_s, u"The new first screen"_s), trText(u"تجريبي"_s, u"Beta"_s),
        AppStatusKind::info,
        trText(u"أول ما تفتح السيستم تلاقي النهارده في سطر واحد، ومربع تكتب فيه رقم بوليصة أو موبايل أو اللي عاوز تعمله، وتحتهم الحاجات اللي محتاجة قرارك دلوقتي والمناديب اللي في الشارع."_s,
               u"When you open the system you see today in one line, a box where you type a waybill, a phone number or what you want to do, and under them what needs your decision now and the couriers out on the road."_s),
        toggle, footer);
    // This card and the next pass null for both switch and footer, so they only announce a lab and
    // have nothing to operate.
    QWidget* ask = labCard(u"lab-ask-ai"_s, trText(u"اسأل ترفو بالذكاء الاصطناعي"_s, u"Ask Tarvo with AI"_s),
                           trText(u"قريب"_s, u"Coming soon"_s), AppStatusKind::neutral,
                           trText(u"تسأل بالعربي عن أي شحنة أو مندوب أو حساب تاجر، والرد يجيلك من بيانات شركتك."_s,
                                  u"Ask in Arabic about any shipment, courier or merchant account, and get the answer from your company data."_s),
                           nullptr, nullptr);
    QWidget* voice = labCard(u"lab-voice"_s, trText(u"اتكلم بدل ما تكتب"_s, u"Talk instead of typing"_s),
                             trText(u"قريب"_s, u"Coming soon"_s), AppStatusKind::neutral,
                             trText(u"زرار مايك تقول فيه اللي عاوزه، زي الفويس على الواتساب."_s,
                                    u"A mic button where you say what you want, like a WhatsApp voice note."_s),
                             nullptr, nullptr);
    auto* closing = new ThemedText(u"labs-closing"_s, [] { return AppType::body(); }, 2);
    closing->setText(trText(u"جربت حاجة وعندك رأي أو فكرة؟"_s, u"Tried something and have an opinion or an idea?"_s));
    // Offered to every user, since it does not depend on the staff check.
    auto* tell = withKey(new AppButton(trText(u"قولنا رأيك"_s, u"Tell us"_s), [go] { go(newSuggestionRoute()); },
                                       AppButtonVariant::secondary),
                         u"labs-tell-us"_s);
    // The new content is complete before it is handed over in one call. The closing text takes the
    // free width, which puts the button at the end of the row.
    content_->setContent(Column{intro, todayHome, ask, voice, Row{Flex{1, closing}, tell}.spacing(AppSpace::s12)}
                             .spacing(labCardGap)
                             .build());
}

}  // namespace tarvo
