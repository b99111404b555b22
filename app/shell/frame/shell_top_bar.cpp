/*
 * Builds the bar above a page in a wide or a narrow form from one snapshot of the context. Widgets
 * join a single row in reading order: heading, update offer, search, new shipment, assistant,
 * notifications and, on the wide bar, the preferences and user menu. The heading alone takes
 * stretch, which pushes the rest to the far end. Role tests at the build decide which buttons
 * exist, so a change of role, company or language needs a new bar. Presses run the callbacks in
 * ShellActions, apart from the update button, which opens its offer over the window.
 */
#include "shell/frame/shell_top_bar.h"

#include "core/localization/app_localization_context.h"
#include "core/router/page_routes.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/text_style.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/tenant_brand_mark.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/preferences/theme_mode_menu.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"
#include "shell/frame/top_bar_slots.h"
#include "shell/frame/topbar_user_menu.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int topBarWideHeight = 64;
constexpr int topBarNarrowHeight = 56;
constexpr qreal topBarBorder = 1.2;
constexpr int topBarMarkSide = 34;
constexpr qreal topBarMarkRadius = 10;

// Starts from the label's own font and applies size and weight over it. Secondary text is coloured
// through a palette role, not a fixed colour, so it follows the palette.
QLabel* topBarText(const QString& text, const QString& key, qreal size, int weight, bool secondary) {
    QLabel* label = plainLabel(text, key);
    TextStyle style{.fontSize = size, .fontWeight = weight};
    label->setFont(style.toFont(label->font()));
    if (secondary) label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// Puts the breadcrumb line over the title, or the title alone when there are no parts. The
// stretches above and below keep the text vertically centred in both cases. The separator points
// in the reading direction: "‹" from right to left, "›" from left to right.
QWidget* pageHeading(const TopBarContent& content, bool rtl) {
    QLabel* title = topBarText(content.pageTitle, u"shell-page-title"_s, 17, 800, false);
    const QStringList parts = breadcrumbParts(content.trail, content.pageTitle);
    if (parts.isEmpty()) return Column{Stretch{}, title, Stretch{}}.build();
    QLabel* crumbs = topBarText(parts.join(rtl ? u"  ‹  "_s : u"  ›  "_s), u"shell-breadcrumb"_s, 11.5, 700, true);
    return Column{Stretch{}, crumbs, Space{AppSpace::s2}, title, Stretch{}}.build();
}

// One line that ends in an ellipsis where the narrow bar's room ends, rather than being cut mid-letter.
ThemedText* narrowTitleLine(const QString& text, const QString& key, qreal size, int weight, bool secondary) {
    // The style is a function, so the secondary colour comes from the theme in force whenever the
    // style is asked for.
    auto* line = new ThemedText(key, [size, weight, secondary] {
        TextStyle style{.fontSize = size, .fontWeight = weight};
        if (secondary) style.color = themeInForce().scheme.onSurfaceVariant;
        return style;
    });
    line->setText(text);
    return line;
}

// With a company, its name takes the large line and the page title the small one below. Without
// one, the page title moves up to the large line, under the same key, so a lookup by that key
// finds it either way.
QWidget* narrowTitle(const ShellContext& context, const QString& pageTitle) {
    auto* mark = new TenantBrandMark(topBarMarkSide, topBarMarkRadius);
    QWidget* texts = nullptr;
    if (context.company) {
        texts = Column{Stretch{}, narrowTitleLine(context.company->name, u"shell-company-name"_s, 14.5, 900, false),
                       narrowTitleLine(pageTitle, u"shell-page-title"_s, 10.5, 600, true), Stretch{}}
                    .build();
    } else {
        texts = Column{Stretch{}, narrowTitleLine(pageTitle, u"shell-page-title"_s, 14.5, 900, false), Stretch{}}.build();
    }
    return Row{mark, Space{AppSpace::s8}, Flex{1, texts}}.build();
}

}  // namespace

// Admins, operation staff and merchants pass at once; a platform owner passes only while working
// in a company. Without a profile hasRole is false, so the answer is false too.
bool showsNewShipmentAction(const ShellContext& context) {
    if (context.hasRole({UserRole::admin, UserRole::operation, UserRole::merchant})) return true;
    return context.hasRole({UserRole::platformOwner}) &&
           ownerHasCompanyContext(context.company.has_value(), context.profile);
}

// Gives the section, then the entry, leaving out an entry that merely repeats the page title.
// Section "Finance" with entry "Invoices" gives both parts on a page titled "Invoice 12", but only
// "Finance" on one titled "Invoices". The comparison is exact, so label and title must be in the
// same language to match. An empty result makes pageHeading drop the line.
QStringList breadcrumbParts(const std::optional<SidebarTrail>& trail, const QString& pageTitle) {
    if (!trail) return {};
    QStringList parts;
    if (trail->sectionTitle) parts << *trail->sectionTitle;
    if (trail->entry.label != pageTitle) parts << trail->entry.label;
    return parts;
}

QWidget* buildShellTopBar(const ShellContext& context, const ShellActions& actions, const TopBarContent& content,
                          bool wide) {
    auto* bar = new PaintedArea([](QPainter& p, const QRectF& box) {
        const AppThemeData& theme = themeInForce();
        p.fillRect(box, QColor::fromRgba(theme.scheme.surface));
        // QRectF's bottom is the true edge, so on a 64 high bar the line runs from 62.8 to 64.
        p.fillRect(QRectF(box.left(), box.bottom() - topBarBorder, box.width(), topBarBorder),
                   QColor::fromRgba(theme.divider));
    });
    bar->setObjectName(u"shell-top-bar"_s);
    bar->setFixedHeight(wide ? topBarWideHeight : topBarNarrowHeight);
    auto* row = static_cast<QBoxLayout*>(
        Row{}.spacing(AppSpace::s8).padding(QMargins(wide ? AppSpace::s20 : AppSpace::s12, 0, AppSpace::s4, 0))
            .attachTo(bar));
    // Every language other than English is laid out here as right to left.
    const bool rtl = !context.english;

    if (!wide) {
        row->addWidget(withKey(new AppIconButton(AppGlyph::menu, trText(u"القائمة"_s, u"Menu"_s), actions.openDrawer),
                               u"shell-drawer-button"_s));
        row->addWidget(narrowTitle(context, content.pageTitle), 1);
    } else {
        row->addWidget(pageHeading(content, rtl), 1);
    }

    if (content.update && content.update->updateAvailable) {
        // The version is shown only on the wide bar and only when it isn't empty: 2.4.0 reads
        // "Update (2.4.0)" there and "Update Now" on the narrow bar.
        const bool versioned = wide && content.update->latestVersion && !content.update->latestVersion->isEmpty();
        const QString label = versioned ? trText(u"تحديث الآن ("_s, u"Update ("_s) + *content.update->latestVersion + u")"_s
                                        : trText(u"تحديث الآن"_s, u"Update Now"_s);
        // Copied because content is only a reference and may be gone by the time of the press. The
        // window is likewise asked for at the press, as the bar has yet to be placed in one here.
        const AppUpdateInfo info = *content.update;
        auto* update = new AppButton(label, [bar, info] { showUpdateOffer(bar->window(), info); },
                                     AppButtonVariant::primary);
        row->addWidget(withKey(update, u"topbar-update-now-button"_s));
    }

    const QString search = trText(u"بحث سريع"_s, u"Quick Search"_s);
    if (wide) {
        auto* quickSearch = new AppButton(search, actions.openPalette, AppButtonVariant::secondary);
        quickSearch->setIcon(glyphIcon(AppGlyph::search));
        QLabel* hint = topBarText(u"Ctrl K"_s, u"topbar-shortcut-hint"_s, 10.5, 700, true);
        // Key names read from left to right in the Arabic layout too, so the hint must not inherit
        // the bar's direction.
        hint->setLayoutDirection(Qt::LeftToRight);
        hint->setAccessibleName(QString());
        row->addWidget(withKey(quickSearch, u"topbar-quick-search-button"_s));
        row->addWidget(hint);
    } else {
        row->addWidget(withKey(new AppIconButton(AppGlyph::search, search, actions.openPalette),
                               u"topbar-quick-search-button"_s));
    }

    if (showsNewShipmentAction(context)) {
        // Keeps its own copy of push, since actions is a reference that need not outlive this
        // call. Both forms of the button share it, and the new page is stacked over the current
        // one.
        const auto create = [push = actions.push] { push(createShipmentRoute()); };
        if (wide) {
            auto* button = new AppButton(trText(u"شحنة جديدة"_s, u"New Shipment"_s), create, AppButtonVariant::primary);
            button->setIcon(glyphIcon(AppGlyph::plus));
            row->addWidget(withKey(button, u"topbar-new-shipment-button"_s));
        } else {
            // The tint is read from the theme once, at the build, unlike the bar's background,
            // which is looked up at each painting.
            row->addWidget(withKey(new AppIconButton(AppGlyph::plus,
                                                     trText(u"إنشاء شحنة جديدة"_s, u"Create New Shipment"_s), create,
                                                     20, themeInForce().scheme.primary),
                                   u"topbar-new-shipment-button"_s));
        }
    }

    row->addWidget(withKey(new AppIconButton(AppGlyph::sparkles, trText(u"مساعد ترفو الذكي"_s, u"Tarvo Smart Assistant"_s),
                                             actions.openAssistant, 20, themeInForce().scheme.primary),
                           u"topbar-smart-assistant-btn"_s));

    // For a platform owner this is the exact opposite of the test in showsNewShipmentAction, so an
    // owner sees either the new shipment button or this route to the admin notifications, never
    // both.
    const bool ownerOutside = context.hasRole({UserRole::platformOwner}) &&
                              !ownerHasCompanyContext(context.company.has_value(), context.profile);
    if (ownerOutside) {
        row->addWidget(withKey(new AppIconButton(AppGlyph::bell, trText(u"الإشعارات"_s, u"Notifications"_s),
                                                 [push = actions.push] { push(adminNotificationsRoute()); }),
                               u"topbar-notifications-button"_s));
    } else if (QWidget* bell = notificationsBellFor(context)) {
        // A null bell leaves no gap, as nothing is added to the row.
        row->addWidget(bell);
    }

    // The narrow bar has no room for these; the pull-out drawer carries the language, appearance
    // and sign-out controls instead.
    if (wide) {
        row->addWidget(new LanguageSwitcherButton(false));
        row->addWidget(new ThemeModeMenu);
        row->addWidget(new TopbarUserMenu(context, actions));
    }
    return bar;
}

}  // namespace tarvo
