/*
 * Builds the dark navigation column in two forms: the fixed sidebar and the pull-out drawer. The
 * constructor stacks a header, optional shortcuts, the scrolling list of sections, the settings
 * rows and a footer, each made by its own build method from the same ShellContext. The context is
 * read once, during construction, and nothing here updates the column afterwards; a change of
 * user, company or language calls for a new one. Presses leave through the copied ShellActions,
 * except for the language, which is set on the root container, and the theme menu.
 */
#include "shell/frame/secondary_drawer.h"

#include "core/display/display_scale.h"
#include "core/display/display_scale_scope.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/locale_notifier.h"
#include "core/router/page_routes.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/text_style.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/brand_logo.h"
#include "core/widgets/brand/tenant_brand_mark.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/preferences/theme_mode_menu.h"
#include "features/shipment/data/models/shipment_deep_link.h"
#include "features/shipment/data/models/shipment_query.h"
#include "framework/state/provider_container.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/left_to_right_runs.h"
#include "framework/view/painted_area.h"
#include "shell/frame/drawer_item.h"
#include "shell/frame/drawer_nav_group.h"
#include "shell/frame/role_labels.h"
#include "shell/frame/sidebar_look.h"
#include "shell/frame/sidebar_routes.h"
#include "shell/frame/sidebar_sections.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace tarvo {

namespace {

constexpr int drawerMarkSide = 54;
constexpr int drawerAvatarSide = 44;

// The drawer is narrow: a long company name, or the loading line, takes the lines it needs.
QLabel* wrapped(QLabel* label) {
    label->setWordWrap(true);
    return label;
}
constexpr qreal drawerMarkRadius = 8;
constexpr int drawerTileHeight = 40;
constexpr int drawerListBottomPadding = 24;
constexpr qreal drawerLoadingMarkRadius = 14;
constexpr qreal drawerAvatarRadius = 12;
constexpr qreal drawerProductTileRadius = 16;
constexpr int drawerRowIconSide = 18;
// The header's own room: a little more above than below, and more in the pull-out drawer.
constexpr QMargins drawerHeaderPaddingSidebar{16, 18, 16, 14};
constexpr QMargins drawerHeaderPaddingDrawer{18, 20, 18, 16};

QString drawerPick(const ShellContext& context, const QString& ar, const QString& en) {
    return context.english ? en : ar;
}

// A square with a centred text, for the loading mark and the user's initial.
QWidget* drawerLetterSquare(int side, qreal radius, quint32 fill, const QString& text, quint32 textColour,
                            qreal textSize) {
    // The closure keeps copies of its arguments, because it runs at every repaint, long after this
    // call has returned. The colours are therefore fixed when the square is built.
    return new PaintedArea(
        [radius, fill, text, textColour, textSize](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(fill));
            p.drawRoundedRect(box, radius, radius);
            p.setFont(TextStyle{.fontSize = textSize, .fontWeight = 800}.toFont());
            p.setPen(QColor::fromRgba(textColour));
            p.drawText(box, int(Qt::AlignCenter), text);
        },
        QSize(side, side));
}

// A missing profile and a name of nothing but spaces both give a question mark. Trimming comes
// first, so "  sara" gives "S" and not a blank.
QString initialOf(const std::optional<UserProfile>& profile) {
    const QString name = profile ? profile->fullName.trimmed() : QString();
    return name.isEmpty() ? u"?"_s : name.left(1).toUpper();
}

// The pill is not checkable: its selected look is set here once, and a press only runs the
// callback. The other pill lights up when the column is built again.
QToolButton* drawerPill(const QString& text, bool selected, std::function<void()> onPressed) {
    auto* pill = new QToolButton;
    pill->setText(text);
    pill->setAccessibleName(text);
    pill->setCursor(Qt::PointingHandCursor);
    const quint32 primary = themeInForce().scheme.primary;
    const QFont font = TextStyle{.fontSize = 11.5, .fontWeight = selected ? 800 : 600}.toFont(pill->font());
    pill->setFont(font);
    // The font goes into the sheet as well, since a font from a style sheet takes precedence over
    // setFont().
    pill->setStyleSheet(u"QToolButton { border: none; border-radius: %1; padding: %2 %3; color: %4; background: %5; %6 }"_s
                            .arg(cssPx(AppSpace::s6), cssPx(AppSpace::s4), cssPx(AppSpace::s8),
                                 selected ? cssColor(AppColors::foregroundOn(primary))
                                          : cssColor(AppPalette::sidebarText, 0.78),
                                 selected ? cssColor(primary) : u"transparent"_s, cssFont(font)));
    QObject::connect(pill, &QToolButton::clicked, pill, std::move(onPressed));
    return pill;
}

// A row of the column with a top border: the label at the start and its control at the end.
QWidget* drawerSettingRow(const QString& icon, const QString& label, QWidget* control, const QString& key) {
    // The line is painted by the row itself, so it runs the full width and is not shortened by the
    // padding of the layout inside.
    auto* row = new PaintedArea([](QPainter& p, const QRectF& box) {
        p.fillRect(QRectF(box.topLeft(), QSizeF(box.width(), 1)),
                   QColor::fromRgba(color_space::withOpacity(AppPalette::white, 0.08)));
    });
    row->setObjectName(key);
    auto* glyph =
        new TintedIconView(materialIcon(icon, {}), drawerRowIconSide, [] { return AppPalette::sidebarText; });
    Row{glyph, Space{AppSpace::s12}, sidebarLabel(label, {}, 13, 600, AppPalette::sidebarText), Stretch{}, control}
        .padding(QMargins(AppSpace::s14, AppSpace::s6, AppSpace::s10, AppSpace::s6))
        .attachTo(row);
    return row;
}

}  // namespace

// Seller mode is tested first and overrules every role. Admins, operations staff and hub managers
// then get the shortcuts outright, while a platform owner also needs a company context.
bool SecondaryDrawer::showsQuickWorkspace(const ShellContext& context) {
    if (context.sellerMode) return false;
    if (context.hasRole({UserRole::admin, UserRole::operation, UserRole::hubManager})) return true;
    return context.hasRole({UserRole::platformOwner}) &&
           ownerHasCompanyContext(context.company.has_value(), context.profile);
}

// Narrower than the rule above: operations staff and hub managers are left out. It does not look
// at seller mode, which showsQuickWorkspace() has already excluded by the time
// buildQuickWorkspace() asks.
bool SecondaryDrawer::showsSettlementsShortcut(const ShellContext& context) {
    return context.hasRole({UserRole::admin}) ||
           (context.hasRole({UserRole::platformOwner}) &&
            ownerHasCompanyContext(context.company.has_value(), context.profile));
}

SecondaryDrawer::SecondaryDrawer(const ShellContext& context, const ShellActions& actions, Form form, QWidget* parent)
    : QWidget(parent) {
    setObjectName(form == Form::sidebar ? u"shell-sidebar"_s : u"shell-drawer"_s);
    // A plain child widget paints no background of its own. This flag makes Qt fill it with the
    // palette's Window colour, which is set to the navy just below.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(AppPalette::sidebarNavy));
    setPalette(palette);

    auto* column = static_cast<QBoxLayout*>(Column{}.attachTo(this));
    column->addWidget(buildHeader(context, form));
    if (showsQuickWorkspace(context)) column->addWidget(buildQuickWorkspace(context, actions));
    // The list is the only part with a stretch factor, so it takes the height left over and
    // scrolls, while the rows around it keep their own height and stay in view.
    column->addWidget(buildSections(context, actions, form), 1);
    column->addWidget(buildLanguageRow(context));
    if (form == Form::drawer) column->addWidget(buildThemeRow(context));
    column->addWidget(buildFooter(context, actions));
}

// The upper block has three cases, tried in order: the company when it is known, a loading line
// when the profile names a company that is not there yet, and the product's name when there is
// neither. The drawer form adds the user below it.
QWidget* SecondaryDrawer::buildHeader(const ShellContext& context, Form form) {
    auto* header = new PaintedArea([](QPainter& p, const QRectF& box) {
        p.fillRect(box, QColor::fromRgba(AppPalette::sidebarHeaderNavy));
        p.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1),
                   QColor::fromRgba(color_space::withOpacity(AppPalette::white, 0.10)));
    });
    header->setObjectName(u"drawer-header"_s);
    QWidget* company = nullptr;
    if (context.company) {
        auto* mark = new TenantBrandMark(drawerMarkSide, drawerMarkRadius);
        QLabel* code = sidebarLabel(context.company->code, u"drawer-company-code"_s, 10.5, 700,
                                    AppPalette::sidebarCodeText);
        // The code keeps its left-to-right order in the Arabic interface too, where letters,
        // digits and dashes could otherwise change places.
        code->setLayoutDirection(Qt::LeftToRight);
        company = Row{mark, Space{AppSpace::s10},
                      Flex{1, Column{wrapped(sidebarLabel(context.company->name, u"drawer-company-name"_s, 16, 900,
                                                          AppPalette::white)),
                                     Space{AppSpace::s2}, code}}}
                      .build();
    } else if (context.profile && context.profile->companyId && !context.profile->companyId->isEmpty()) {
        // The placeholder square has the same side as the company mark, so the text beside it
        // starts at the same place once the company arrives.
        company =
            Row{drawerLetterSquare(drawerMarkSide, drawerLoadingMarkRadius,
                                   color_space::withOpacity(AppPalette::white, 0.06), u"…"_s,
                                   color_space::withOpacity(AppPalette::white, 0.7), 18),
                Space{AppSpace::s10},
                Flex{1, wrapped(sidebarLabel(trText(u"جاري تحميل هوية الشركة..."_s, u"Loading company workspace..."_s),
                                             u"drawer-company-loading"_s, 13, 700, AppPalette::white, 0.7))}}
                .build();
    } else {
        auto* logo = new BrandLogo(42);
        auto* square = new PaintedArea([](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(AppPalette::slate50));
            p.drawRoundedRect(box, drawerProductTileRadius, drawerProductTileRadius);
        }, QSize(drawerMarkSide, drawerMarkSide));
        Center{logo}.attachTo(square);
        company = Row{square, Space{AppSpace::s10},
                      Flex{1, sidebarLabel(trText(u"ترفو"_s, u"Tarvo"_s), u"drawer-product-name"_s, 16, 800,
                                           AppPalette::white)}}
                      .build();
    }
    auto* blocks = static_cast<QBoxLayout*>(Column{company}.attachTo(header));
    if (form == Form::drawer) {
        const quint32 primary = themeInForce().scheme.primary;
        QLabel* name = sidebarLabel(context.profile ? context.profile->fullName : trText(u"جاري التحميل..."_s, u"Loading..."_s),
                                    u"drawer-user-name"_s, 14, 700, AppPalette::white);
        // The widget is created inside the call and only its layout is kept; parentWidget() gets
        // it back when the row is put together below.
        auto* texts = static_cast<QBoxLayout*>(Column{name}.spacing(AppSpace::s2).attachTo(new QWidget));
        // The role line needs a profile. Until there is one, the name label shows the loading text
        // and stands alone.
        if (context.profile) {
            texts->addWidget(sidebarLabel(roleLabel(context.profile->role, context.english), u"drawer-user-role"_s, 12,
                                          500, AppPalette::white, 0.7));
        }
        blocks->addSpacing(AppSpace::s14);
        blocks->addWidget(Row{drawerLetterSquare(drawerAvatarSide, drawerAvatarRadius, primary, initialOf(context.profile),
                                                 AppColors::foregroundOn(primary), 18),
                              Space{AppSpace::s12}, Flex{1, texts->parentWidget()}}
                              .build());
    }
    // The margins are set last because they depend on the form. They apply to the company block
    // and the user block together, while the painted background still reaches the edges.
    blocks->setContentsMargins(form == Form::sidebar ? drawerHeaderPaddingSidebar : drawerHeaderPaddingDrawer);
    return header;
}

// Lays out the shortcut tiles in a framed block, three or four of them depending on
// showsSettlementsShortcut(). The constructor calls it only when showsQuickWorkspace() allows it.
QWidget* SecondaryDrawer::buildQuickWorkspace(const ShellContext& context, const ShellActions& actions) {
    // This helper may capture by reference, as it is used only within this method. The press
    // handler inside lives as long as its button and so takes its own copies of the go action and
    // the route.
    const auto tile = [&](const QString& ar, const QString& en, const QString& route, const QString& icon) {
        const QString label = drawerPick(context, ar, en);
        QToolButton* button = sidebarButton(label, u"drawer-quick-"_s + route, AppPalette::white,
                                            [go = actions.go, route] { go(route); }, icon, AppPalette::blue500);
        button->setToolTip(label);
        button->setMinimumHeight(drawerTileHeight);
        const QFont font = TextStyle{.fontSize = 10.5, .fontWeight = 700}.toFont(button->font());
        button->setFont(font);
        button->setStyleSheet(u"QToolButton { color: %1; background: %2; border: 1px solid %3; border-radius: %4; "
                              u"padding: %5 %6; %7 }"_s
                                  .arg(cssColor(AppPalette::white, 0.88), cssColor(AppPalette::sidebarTileNavy),
                                       cssColor(AppPalette::white, 0.08), cssPx(AppSpace::s8), cssPx(AppSpace::s6),
                                       cssPx(AppSpace::s8), cssFont(font)));
        return button;
    };
    QWidget* today = tile(u"اليوم"_s, u"Today"_s, dashboardRoute(), u"today"_s);
    QWidget* delayed = tile(u"المتأخر"_s, u"Delayed"_s, advancedOperationsRoute(), u"schedule"_s);
    // This route is a deep link to the shipments filtered by the out-for-delivery status. The
    // object name is built from the route, so the tile's key contains the whole link.
    QWidget* withCourier = tile(u"مع المندوب"_s, u"With courier"_s, shipmentDeepLinkUri({.statuses = {ShipmentStatus::outForDelivery}}),
                                u"delivery_dining"_s);
    // The fourth tile is created only in the branch that lays it out, so none is left without a
    // place. Without it, the second row holds a single tile.
    QWidget* tiles = showsSettlementsShortcut(context)
                         ? Grid{{today, delayed},
                                {withCourier, tile(u"تسويات"_s, u"Settlements"_s, merchantSettlementRoute(),
                                      u"receipt_long"_s)}}
                               .spacing(AppSpace::s6, AppSpace::s6)
                               .build()
                         : Grid{{today, delayed}, {withCourier}}.spacing(AppSpace::s6, AppSpace::s6).build();
    auto* block = new PaintedArea([](QPainter& p, const QRectF& box) {
        p.setPen(QPen(QColor::fromRgba(color_space::withOpacity(AppPalette::white, 0.09)), 1));
        p.setBrush(QColor::fromRgba(color_space::withOpacity(AppPalette::white, 0.04)));
        // A one-pixel pen is centred on its path. Moving the path in by half a pixel keeps the
        // whole stroke inside: in a box 200 wide it runs from 0.5 to 199.5 and covers 0 to 200.
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), AppSpace::s8, AppSpace::s8);
    });
    Column{sidebarLabel(drawerPick(context, u"مساحة العمل السريعة"_s, u"QUICK WORKSPACE"_s), u"drawer-quick-title"_s, 10,
                        800, AppPalette::white, 0.55),
           Space{AppSpace::s8}, tiles}
        .padding(AppSpace::s8)
        .attachTo(block);
    // The outer column only supplies the margins around the block. They cannot be padding on the
    // block itself, because its frame is painted to its own edges.
    return withKey(Column{block}.padding(QMargins(AppSpace::s10, 0, AppSpace::s10, AppSpace::s8)).build(),
                   u"drawer-quick-workspace"_s);
}

// Fills the scrolling list in the order sidebarSections() gives: titled sections become
// collapsible groups, untitled ones loose entries, and the action tiles follow. Entries are
// filtered by role here, so the groups receive only what the user may see.
QWidget* SecondaryDrawer::buildSections(const ShellContext& context, const ShellActions& actions, Form) {
    // Shared by all the entries, which keep copies of it. The drawer is closed before navigating,
    // and pressing the entry of the page already shown does no more than that. In the sidebar form
    // closing has nothing to act on.
    const auto onTap = [actions, location = context.location](const QString& route) {
        if (actions.closeDrawer) actions.closeDrawer();
        if (locationPath(location) != route) actions.go(route);
    };
    auto* list = new QWidget;
    list->setObjectName(u"drawer-sections"_s);
    auto* column = static_cast<QBoxLayout*>(
        Column{}.padding(QMargins(AppSpace::s12, AppSpace::s8, AppSpace::s12, drawerListBottomPadding))
            .spacing(AppSpace::s2)
            .attachTo(list));
    const QString role = context.roleText();
    const QList<SidebarSection> sections =
        sidebarSections({.hasCompany = context.company.has_value(),
                         .english = context.english,
                         .profile = context.profile,
                         .lineHaul = context.lineHaul,
                         .sellerMode = context.sellerMode});
    // The first active entry in list order, used only as the place to scroll to. It stays null
    // when the page has no entry here, and then no scrolling is queued.
    QWidget* active = nullptr;
    for (const SidebarSection& section : sections) {
        if (section.dividerBefore) {
            column->addSpacing(AppSpace::s6);
            column->addWidget(sidebarDivider(0.12));
            column->addSpacing(AppSpace::s6);
        }
        QList<DrawerEntry> visible = section.entries;
        // The role decides entry by entry, so one section can be longer for one role than for
        // another, and the count in a group's header covers the visible entries only.
        visible.removeIf([&role](const DrawerEntry& e) { return !sidebarEntryVisible(role, e.route); });
        // DrawerNavGroup expects at least one entry, and a title with nothing below it would be a
        // dead end, so a section emptied by the filter gets no group.
        if (visible.isEmpty()) continue;
        if (!section.title) {
            for (const DrawerEntry& entry : visible) {
                auto* item = new DrawerItem(entry, drawerRouteIsActive(context.location, entry.route), onTap);
                if (item->isActive() && !active) active = item;
                column->addWidget(item);
            }
            continue;
        }
        auto* group = new DrawerNavGroup(*section.title, visible, context.location, onTap);
        for (DrawerItem* item : group->items())
            if (item->isActive() && !active) active = item;
        column->addWidget(group);
    }
    // Adds a button that opens something instead of navigating. The drawer is closed first, so
    // that it does not stay open behind what appears. Unlike closeDrawer, run is called without a
    // test and must hold a function.
    const auto actionTile = [&](const QString& label, const QString& key, const QString& icon,
                                std::function<void()> run) {
        QToolButton* tile = sidebarButton(
            label, key, AppPalette::sidebarText,
            [closeDrawer = actions.closeDrawer, run] {
                if (closeDrawer) closeDrawer();
                run();
            },
            icon, AppPalette::orange500);
        tile->setMinimumHeight(drawerTileHeight + AppSpace::s4);
        column->addWidget(tile);
    };
    actionTile(drawerPick(context, u"مساعد ترفو الذكي"_s, u"Tarvo Smart Assistant"_s), u"drawer-smart-assistant-btn"_s,
               u"auto_awesome"_s, actions.openAssistant);
    // Only the platform owner gets this tile; the assistant above is there for every role.
    if (context.hasRole({UserRole::platformOwner})) {
        actionTile(drawerPick(context, u"إعدادات Fin AI و Intercom"_s, u"Fin AI & Intercom"_s),
                   u"drawer-intercom-settings-btn"_s, u"settings"_s, actions.openSupportSettings);
    }
    // Takes up the spare height when the list is shorter than the viewport, so the entries stay
    // together at the top.
    column->addStretch(1);

    auto* scroller = withKey(new AppPageBody(list, AppPageBody::fullWidth), u"drawer-scroll"_s);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll area fills what it holds with the viewport's light base colour: the navy column shows.
    scroller->viewport()->setAutoFillBackground(false);
    scroller->widget()->setAutoFillBackground(false);
    if (active) {
        // The page's entry in the middle of the list when the column opens.
        QMetaObject::invokeMethod(scroller, [scroller, target = QPointer<QWidget>(active)] {
            // Queued, because the list has no final geometry until it is laid out. A margin of
            // half the viewport on each side, 300 for a height of 600, leaves the middle as the
            // only fitting position, as far as the scroll range allows. The call is dropped if the
            // scroller is gone by then, and the pointer covers the entry.
            if (target) scroller->ensureWidgetVisible(target, 0, scroller->viewport()->height() / 2);
        }, Qt::QueuedConnection);
    }
    return scroller;
}

// Shows the two languages as pills in one rounded box. Exactly one is selected, since both read
// context.english with opposite sense.
QWidget* SecondaryDrawer::buildLanguageRow(const ShellContext& context) {
    const auto setLanguage = [](const char* code) {
        // Only the pointer is captured, so the code must be a string literal or something else
        // that outlives the button.
        return [code] { rootContainer().read(localeProvider.notifier()).setLocale(QLocale(QString::fromLatin1(code))); };
    };
    auto* pills = new PaintedArea([](QPainter& p, const QRectF& box) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(color_space::withOpacity(AppPalette::white, 0.08)));
        p.drawRoundedRect(box, AppSpace::s8, AppSpace::s8);
    });
    QToolButton* arabic = withKey(drawerPill(u"عربي"_s, !context.english, setLanguage("ar")), u"drawer-language-ar"_s);
    QToolButton* english = withKey(drawerPill(u"EN"_s, context.english, setLanguage("en")), u"drawer-language-en"_s);
    Row{arabic, english}.padding(AppSpace::s2).attachTo(pills);
    return drawerSettingRow(u"language"_s, drawerPick(context, u"اللغة"_s, u"Language"_s), pills,
                            u"drawer-language-row"_s);
}

// Used by the drawer form only; the constructor leaves this row out of the sidebar.
QWidget* SecondaryDrawer::buildThemeRow(const ShellContext&) {
    return drawerSettingRow(u"palette"_s, trText(u"المظهر"_s, u"Appearance"_s), new ThemeModeMenu,
                            u"drawer-theme-row"_s);
}

// Stacks the footer buttons below a thin line. All of them are there for every role except the lab
// entry.
QWidget* SecondaryDrawer::buildFooter(const ShellContext& context, const ShellActions& actions) {
    // Wraps an action so that the drawer closes before it runs. The result owns copies of both
    // functions, as the buttons call it long after this method has returned. Either may be empty:
    // with no action the press just closes the drawer.
    const auto closingFirst = [closeDrawer = actions.closeDrawer](std::function<void()> run) {
        return [closeDrawer, run] {
            if (closeDrawer) closeDrawer();
            if (run) run();
        };
    };
    auto* footer = new PaintedArea([](QPainter& p, const QRectF& box) {
        p.fillRect(QRectF(box.topLeft(), QSizeF(box.width(), 1)),
                   QColor::fromRgba(color_space::withOpacity(AppPalette::white, 0.08)));
    });
    footer->setObjectName(u"drawer-footer"_s);
    auto* rows = static_cast<QBoxLayout*>(Column{}.padding(AppSpace::s12).attachTo(footer));
    const QString percent = DisplayScale::percent(DisplayScaleScope::current().effective);
    // Inside Arabic text the percent sign could move to the other side of the digits, so the
    // figure is isolated as a left-to-right run. The English text already runs that way.
    const QString scaleText =
        drawerPick(context, u"حجم الشاشة · "_s + isolatedLeftToRight(percent), u"Screen size · "_s + percent);
    rows->addWidget(sidebarButton(scaleText, u"drawer-display-scale"_s, AppPalette::sidebarText,
                                  closingFirst(actions.openDisplayScale), u"format_size"_s, AppPalette::sidebarText));
    // The same roles as for the quick workspace plus customer service, but with no condition on
    // seller mode or on a company.
    if (context.hasRole({UserRole::platformOwner, UserRole::admin, UserRole::operation, UserRole::hubManager,
                         UserRole::customerService})) {
        rows->addWidget(sidebarButton(drawerPick(context, u"مختبر ترفو"_s, u"Tarvo Lab"_s), u"drawer-labs"_s,
                                      AppPalette::sidebarText, closingFirst([go = actions.go] { go(labsRoute()); }),
                                      u"science"_s, AppPalette::sidebarText));
    }
    rows->addWidget(sidebarButton(drawerPick(context, u"تغيير كلمة السر"_s, u"Change password"_s),
                                  u"drawer-change-password"_s, AppPalette::sidebarText,
                                  closingFirst(actions.changePassword), u"lock_reset"_s, AppPalette::sidebarText));
    rows->addWidget(sidebarButton(drawerPick(context, u"الخصوصية"_s, u"Privacy Policy"_s), u"drawer-privacy"_s,
                                  AppPalette::sidebarText, closingFirst([go = actions.go] { go(privacyRoute()); }),
                                  u"privacy_tip"_s, AppPalette::sidebarText));
    // Wired straight to the action without closingFirst(), so a press does not close the drawer
    // beforehand.
    rows->addWidget(sidebarButton(trText(u"تسجيل الخروج"_s, u"Sign Out"_s), u"drawer-sign-out"_s, AppPalette::red400,
                                  actions.signOut, u"logout"_s, AppPalette::red400));
    return footer;
}

}  // namespace tarvo
