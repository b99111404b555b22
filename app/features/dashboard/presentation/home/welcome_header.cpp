/*
 * Lays out the welcome band from a role's intent, a name and a date, and paints the dark band
 * behind it. The constructor stores its inputs and calls rebuild(), which makes the whole content
 * anew from those members and the narrow flag. resizeEvent() calls rebuild() again when the width
 * crosses the breakpoint. Background and accent line come from paintEvent() and lie under the
 * child widgets, so they need no rebuild.
 */
#include "features/dashboard/presentation/home/welcome_header.h"

#include "core/localization/app_locale_registry.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/tenant_brand_mark.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtCore/QLocale>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>

namespace tarvo {

namespace {

constexpr int accentLineHeight = 3;
constexpr int badgeSize = 22;
constexpr int badgeIconSize = 14;
constexpr int wideMark = 64;
constexpr int narrowMark = 48;
constexpr int wideGreeting = 24;
constexpr int narrowGreeting = 19;

// Asks the theme in force at each call, so the badge and the accent line, which call it while
// painting, take the accent of the theme at that moment.
quint32 headerAccent() { return themeInForce().scheme.primary; }

QWidget* headerPill(const QString& key, const QString& text, quint32 colour) {
    auto* pill = withKey(new PaintedArea([colour](QPainter& p, const QRectF& box) {
        p.setPen(QPen(QColor::fromRgba(color_space::withOpacity(colour, 0.35)), 1));
        p.setBrush(QColor::fromRgba(color_space::withOpacity(colour, 0.12)));
        // A 1 pixel pen is centred on its path, so the half-pixel inset keeps the full outline
        // inside the box. The radius of half the height rounds the ends completely, however tall
        // the text makes the pill.
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), box.height() / 2, box.height() / 2);
    }),
                         key);
    auto* label = new ThemedText(key + u"-text"_s, [colour] {
        TextStyle style = AppType::label().withColor(colour);
        style.fontWeight = 700;
        return style;
    });
    label->setText(text);
    Row{label}.padding(AppSpace::s12, AppSpace::s6).attachTo(pill);
    return pill;
}

// The holder is half a badge larger than the mark in both directions, so the badge can hang over
// the corner without being clipped. With a side of 64 the holder is 75 square and the badge covers
// 53 to 75 on both axes.
QWidget* markWithBadge(int side, const QString& badgeIcon) {
    auto* holder = new QWidget;
    holder->setFixedSize(side + badgeSize / 2, side + badgeSize / 2);
    auto* tile = new PaintedArea(
        [](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(AppPalette::white));
            p.drawRoundedRect(box, AppRadius::rLarge, AppRadius::rLarge);
        },
        QSize(side, side), holder);
    // The mark is a child of the tile, so its offset counts from the tile's corner and it moves
    // along when the tile is shifted for right-to-left.
    auto* mark = new TenantBrandMark(side - AppSpace::s12, AppRadius::rMedium, tile);
    mark->move(AppSpace::s6, AppSpace::s6);
    // Created after the tile under the same holder, so it is stacked above it; made the other way
    // round, the tile would cover the badge's inner part.
    auto* badge = withKey(new PaintedArea(
                              [badgeIcon](QPainter& p, const QRectF& box) {
                                  p.setPen(QPen(QColor::fromRgba(AppPalette::white), 2));
                                  p.setBrush(QColor::fromRgba(headerAccent()));
                                  // Half of the 2 pixel ring falls outside the ellipse's path, and
                                  // the inset of 1 keeps that half within the box.
                                  p.drawEllipse(box.adjusted(1, 1, -1, -1));
                                  const QSizeF icon(badgeIconSize, badgeIconSize);
                                  materialIcon(badgeIcon, [] { return AppPalette::white; })
                                      .paint(&p, QRectF(box.center() - QPointF(icon.width() / 2, icon.height() / 2), icon).toRect());
                              },
                              QSize(badgeSize, badgeSize), holder),
                          u"welcome-badge"_s);
    // The badge sits on the mark's bottom corner at the end of the reading direction.
    const bool rtl = !AppLocaleRegistry::isEn();
    // move() counts from the left in both reading directions, so the mirroring is done by hand.
    // With a side of 64 in right-to-left, the tile covers 11 to 75 and the badge 0 to 22.
    tile->move(rtl ? badgeSize / 2 : 0, 0);
    badge->move(rtl ? 0 : side - badgeSize / 2, side - badgeSize / 2);
    return holder;
}

}  // namespace

// The region is attached before rebuild() fills it. The narrow flag starts as false, so the first
// content is the wide one, and the first resize to less than 720 replaces it.
WelcomeHeader::WelcomeHeader(DashboardIntent intent, QString name, QDate today, std::function<void(const QString&)> go,
                             std::function<void()> refresh, QWidget* parent)
    : View(parent),
      intent_(std::move(intent)),
      name_(std::move(name)),
      today_(today),
      go_(std::move(go)),
      refresh_(std::move(refresh)),
      content_(new RebuiltRegion) {
    setObjectName(u"welcome-header"_s);
    Column{content_}.attachTo(this);
    rebuild();
}

void WelcomeHeader::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    const bool narrow = event->size().width() < narrowBelow;
    // Dragging the window sends many resize events, and without this return each would recreate
    // all the widgets. A width of 719 counts as narrow and 720 as wide.
    if (narrow == narrow_) return;
    narrow_ = narrow;
    rebuild();
}

void WelcomeHeader::rebuild() {
    // Chooses the month name, the greeting and the refresh label. The digits stay Western in
    // Arabic too, because QString::arg writes integers in the C locale for a plain place marker.
    const bool isEn = AppLocaleRegistry::isEn();
    // The month by name in the language; the digits Western, as every other number on the page.
    const QString date = u"%1 %2 %3"_s.arg(today_.day())
                             .arg(QLocale(isEn ? u"en"_s : u"ar"_s).monthName(today_.month()))
                             .arg(today_.year());
    const int greetingSize = narrow_ ? narrowGreeting : wideGreeting;
    auto* greeting = new ThemedText(u"welcome-greeting"_s, [greetingSize] {
        TextStyle style = AppType::pageTitle().withColor(AppPalette::white);
        style.fontSize = greetingSize;
        return style;
    }, 2);
    greeting->setText(dashboardGreeting(name_, isEn));
    auto* subtitle = new ThemedText(u"welcome-subtitle"_s, [] { return AppType::body().withColor(AppPalette::slate200); },
                                    narrow_ ? 4 : 6);
    subtitle->setText(intent_.subtitle);

    std::vector<LayoutItem> buttons;
    // Makes one action button for the current width. The route is copied into the click handler,
    // while go_ is reached through this at the click, so the handler must not outlive the header.
    const auto button = [this](const DashboardAction& action, AppButtonVariant variant, const QString& key) {
        auto* shown = withKey(new AppButton(action.label, [this, route = action.route] { go_(route); }, variant), key);
        shown->setIcon(materialIcon(action.icon, [variant] {
            return variant == AppButtonVariant::primary ? AppPalette::white : AppPalette::slate100;
        }));
        shown->setCompact(narrow_);
        if (variant != AppButtonVariant::primary) {
            // Outlined in light lines, as the band is dark in both themes.
            const bool compact = narrow_;
            // Starts from the secondary look and overrides part of it, so the fields not named
            // here keep that look's values. A background of 0 is fully transparent and lets the
            // band show through.
            shown->setLook([compact] {
                ButtonLook look = appButtonLook(AppButtonVariant::secondary, compact);
                look.background = 0;
                look.foreground = AppPalette::slate100;
                look.border = color_space::withOpacity(AppPalette::slate100, 0.55);
                look.borderWidth = 1;
                look.overlay = color_space::withOpacity(AppPalette::white, 0.12);
                return look;
            });
        }
        return shown;
    };
    // The main action comes first. The further ones follow in the intent's order with keys counted
    // from 0, so two of them become welcome-action-0 and welcome-action-1; an empty list leaves
    // the main button alone.
    buttons.emplace_back(button(intent_.primary, AppButtonVariant::primary, u"welcome-primary"_s));
    for (qsizetype at = 0; at < intent_.secondary.size(); ++at)
        buttons.emplace_back(button(intent_.secondary[at], AppButtonVariant::secondary, u"welcome-action-%1"_s.arg(at)));

    const int gap = narrow_ ? AppSpace::s12 : AppSpace::s20;
    // refresh_ is passed without a move, because the next rebuild needs it again for a new button.
    auto* reload = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppPalette::slate100; }),
                                             isEn ? u"Refresh"_s : u"تحديث"_s, refresh_),
                           u"dashboard-refresh"_s);
    // The pills take the width left by the refresh button and wrap within it, and the top
    // alignment keeps that button up when they need a second line. The mark is aligned the same
    // way beside a greeting that may grow taller than it.
    content_->setContent(
        Column{Row{Flex{1, Wrap{headerPill(u"welcome-title"_s, intent_.title, headerAccent()),
                                headerPill(u"welcome-date"_s, date, AppPalette::slate200)}
                               .spacing(AppSpace::s8)},
                   Align{Qt::AlignTop, reload}},
               Row{Align{Qt::AlignTop, markWithBadge(narrow_ ? narrowMark : wideMark, intent_.badgeIcon)},
                   Flex{1, Column{greeting, subtitle}.spacing(AppSpace::s6)}}
                   .spacing(gap),
               Wrap{std::move(buttons)}.spacing(AppSpace::s8)}
            .spacing(gap)
            .padding(narrow_ ? AppSpace::s16 : AppSpace::s24, narrow_ ? AppSpace::s16 : AppSpace::s24)
            .build());
}

// The fill comes first and the accent line over its last 3 pixels; in the other order the fill
// would hide the line.
void WelcomeHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(AppPalette::sidebarNavy));
    p.fillRect(QRect(0, height() - accentLineHeight, width(), accentLineHeight), QColor::fromRgba(headerAccent()));
}

}  // namespace tarvo
