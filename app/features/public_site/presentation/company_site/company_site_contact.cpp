/*
 * Turns a company's stored contact details into the contact section of its public page.
 * siteContactItems maps the details that are present to items, and siteContactSection makes a
 * SiteContactTile of each and sets the stored social and web addresses below them as buttons.
 * Presses on linked tiles and on buttons go through openSiteLink. A tile's link is built together
 * with its item, while a button's address is checked only at the press. Labels are picked when the
 * widgets are made, so another language needs new widgets.
 */
#include "features/public_site/presentation/company_site/company_site_contact.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/company_site/data/models/company_site_content.h"
#include "features/public_site/presentation/company_site/company_site_blocks.h"
#include "features/public_site/presentation/company_site/company_site_links.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

namespace {

constexpr int contactTwoPerRowWidth = 720;
constexpr int contactTileRadius = 12;
constexpr int contactIconSize = 22;

// Reads the theme in force at each call. The icons are handed the function itself, and paintEvent
// calls it at each paint, so a tile's fill takes a new primary colour the next time it paints.
quint32 contactPrimary() { return themeInForce().scheme.primary; }

}  // namespace

// The order of the appends is the order of the tiles on the page. Presence of the text alone
// decides whether an item is made.
QList<SiteContactItem> siteContactItems(const CompanySiteContent& content) {
    QList<SiteContactItem> items;
    // The value stays as stored and the link gets the dialling form: "+20 100 1" is shown like
    // that and links to "tel:+201001".
    if (content.phone)
        items.append({u"phone"_s, u"phone"_s, trText(u"اتصل بنا"_s, u"Call us"_s), *content.phone,
                      siteTelephoneLink(*content.phone), true});
    if (content.whatsapp)
        items.append({u"whatsapp"_s, u"chat"_s, trText(u"واتساب"_s, u"WhatsApp"_s), *content.whatsapp,
                      siteWhatsAppLink(*content.whatsapp), true});
    if (content.email)
        items.append({u"email"_s, u"email"_s, trText(u"البريد الإلكتروني"_s, u"Email"_s), *content.email,
                      siteMailLink(*content.email), false});
    // Address and working hours carry no link, which is what makes their tiles unpressable.
    if (content.address)
        items.append({u"address"_s, u"place"_s, trText(u"العنوان"_s, u"Address"_s), *content.address, std::nullopt, false});
    if (content.workingHours)
        items.append({u"hours"_s, u"schedule"_s, trText(u"مواعيد العمل"_s, u"Working hours"_s), *content.workingHours,
                      std::nullopt, false});
    return items;
}

SiteContactTile::SiteContactTile(const SiteContactItem& item, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(u"company-site-contact-"_s + item.key);
    // Label and value are child widgets and the button has no text of its own, so the accessible
    // name joins them, as in "Email: a@b".
    setAccessibleName(item.label + u": "_s + item.value);
    // A disabled button emits no clicked signal from mouse or keyboard. paintEvent reads the same
    // flag to keep such a tile from lighting up.
    setEnabled(item.link.has_value());
    setCursor(item.link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(item.link ? Qt::StrongFocus : Qt::NoFocus);
    auto* label = new ThemedText(QString(), [] { return AppType::caption(); }, 2);
    label->setText(item.label);
    auto* value = new ThemedText(u"company-site-contact-value"_s, [] {
        TextStyle style = AppType::body();
        style.fontSize = 15;
        style.fontWeight = 700;
        return style;
    }, 4);
    value->setText(item.value);
    // On a right-to-left page the leading "+" of a number could end up on its other side, so the
    // direction is fixed here.
    if (item.leftToRight) value->setLayoutDirection(Qt::LeftToRight);
    auto* icon = new TintedIconView(materialIcon(item.icon, contactPrimary), contactIconSize, contactPrimary);
    std::vector<LayoutItem> row{Align{Qt::AlignVCenter, icon}, Flex{1, Column{label, value}.spacing(AppSpace::s2)}};
    if (item.link) {
        // The chevron points to the end of the row, which is the left in a right-to-left
        // interface. The direction is read once, when the tile is made.
        const bool rtl = QGuiApplication::isRightToLeft();
        row.emplace_back(Align{Qt::AlignVCenter, new TintedIconView(materialIcon(rtl ? u"chevron_left"_s : u"chevron_right"_s,
                                                                                 [] { return AppColors::textSubOn(); }),
                                                                    20, [] { return AppColors::textSubOn(); })});
        // Copied because the item belongs to the caller: in siteContactSection the list it comes
        // from is gone after the loop, long before a press.
        const QUrl link = *item.link;
        connect(this, &QAbstractButton::clicked, this, [link] { openSiteLink(link); });
    }
    Row{std::move(row)}.spacing(AppSpace::s12).padding(AppSpace::s14).attachTo(this);
}

void SiteContactTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), contactTileRadius, contactTileRadius);
    // The pointer can be over a disabled tile too, so without the first test an address would
    // light up from 0.05 to 0.10 and look pressable.
    const bool lit = isEnabled() && (underMouse() || hasFocus() || isDown());
    p.fillPath(shape, QColor::fromRgba(color_space::withOpacity(contactPrimary(), lit ? 0.10 : 0.05)));
}

// Tiles and buttons are each added only when there are some, so a missing group leaves no empty
// part in the column and no spacing around it.
QWidget* siteContactSection(const CompanySiteContent& content) {
    std::vector<LayoutItem> tiles;
    for (const SiteContactItem& item : siteContactItems(content)) tiles.emplace_back(new SiteContactTile(item));
    constexpr int gap = AppSpace::s12;
    std::vector<LayoutItem> parts;
    if (!tiles.empty())
        parts.emplace_back(Wrap{std::move(tiles)}
                               .spacing(gap)
                               .tileWidth([](int width) {
                                   const int perRow = width >= contactTwoPerRowWidth ? 2 : 1;
                                   // The division rounds down, so a row never exceeds the width.
                                   // With a gap of 12, a width of 720 gives two tiles of 354, 721
                                   // also gives 354 with one pixel left over, and 719 gives one
                                   // tile of 719.
                                   return (width - (perRow - 1) * gap) / perRow;
                               })
                               .build());
    struct Social {
        const char* key;
        // Points into content, so it is valid only during this call; nothing that lives longer may
        // keep it.
        const std::optional<QString>* stored;
        QString label;
    };
    const Social socials[] = {
        {"facebook", &content.facebookUrl, u"Facebook"_s},
        {"instagram", &content.instagramUrl, u"Instagram"_s},
        {"tiktok", &content.tiktokUrl, u"TikTok"_s},
        {"website", &content.websiteUrl, trText(u"الموقع الإلكتروني"_s, u"Website"_s)},
    };
    std::vector<LayoutItem> links;
    for (const Social& social : socials) {
        if (!social.stored->has_value()) continue;
        // The button outlives this call, so its action holds its own copy of the text.
        const QString stored = **social.stored;
        auto* button = withKey(new AppButton(
                                   social.label,
                                   [stored] {
                                       if (const std::optional<QUrl> link = siteWebLink(stored)) openSiteLink(*link);
                                   },
                                   AppButtonVariant::secondary),
                               u"company-site-link-"_s + QString::fromLatin1(social.key));
        button->setIcon(materialIcon(u"open_in_new"_s, contactPrimary));
        links.emplace_back(button);
    }
    if (!links.empty()) parts.emplace_back(Wrap{std::move(links)}.spacing(AppSpace::s8).build());
    return siteSection(u"company-site-contact"_s, trText(u"تواصل معنا"_s, u"Contact us"_s), std::nullopt,
                       Column{std::move(parts)}.spacing(AppSpace::s16).build());
}

}  // namespace tarvo
