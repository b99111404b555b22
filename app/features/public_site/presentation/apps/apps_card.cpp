/*
 * Builds the card that presents one mobile application, from small helpers for its icon, chips and
 * status badges. The card is assembled top to bottom as a list of layout items, and its behaviour
 * hangs on one value worked out first: the usable download address, or none. That value feeds the
 * QR code, the download button and the copy button together, so they agree on whether there is
 * something to download. Texts are set once while building, so a card has to be built again after
 * a language change.
 */
#include "features/public_site/presentation/apps/apps_card.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/public_site/presentation/apps/apps_qr_view.h"
#include "features/public_site/presentation/apps/apps_texts.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int appsIconSide = 64;
constexpr qreal appsIconRadius = 14;
constexpr int appsButtonHeight = 44;
constexpr qreal appsBadgeBorderOpacity = 0.2;
constexpr int appsDescriptionLines = 3;

// Looks the asset up in the Qt resources. A picture that cannot be loaded gives a null pixmap, and
// a navy box with a phone icon of the same outer size takes its place, so the head row keeps its
// shape either way.
QWidget* appIcon(const QString& asset) {
    const QPixmap image(u":/"_s + asset);
    if (!image.isNull()) {
        auto* label = new QLabel;
        // The aspect ratio is kept, so a 128 by 64 picture becomes 64 by 32 inside the square
        // label instead of being stretched.
        label->setPixmap(image.scaled(appsIconSide, appsIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        label->setFixedSize(appsIconSide, appsIconSide);
        return label;
    }
    auto* box = new FilledBox([] { return FilledBox::Look{.fill = AppPalette::sidebarHeaderNavy, .radius = appsIconRadius}; });
    box->setFixedSize(appsIconSide, appsIconSide);
    Center{new TintedIconView(materialIcon(u"phone_android"_s, [] { return AppPalette::white; }), 32,
                              [] { return AppPalette::white; })}
        .attachTo(box);
    return box;
}

// The colour comes as a function and is called inside the look and style callbacks, so a theme
// colour is looked up when they run rather than fixed when the chip is built. The fill is the same
// colour at a tenth of its strength.
QWidget* chip(const QString& key, const QString& text, std::function<quint32()> colour) {
    auto* box = new FilledBox([colour] {
        // A radius far larger than the chip's height is meant to give fully round ends whatever
        // the text's size.
        return FilledBox::Look{.fill = color_space::withOpacity(colour(), 0.1), .radius = 999};
    });
    auto* label = new ThemedText(
        key, [colour] {
            TextStyle style = AppType::caption();
            style.color = colour();
            style.fontWeight = 700;
            return style;
        },
        2);
    label->setText(text);
    Row{label}.padding(AppSpace::s8, AppSpace::s4).attachTo(box);
    return withKey(box, key);
}

// A small status badge: the icon and text in the foreground colour on the background, outlined in the
// foreground at a fifth of its strength.
QWidget* appsBadge(const QString& key, quint32 background, quint32 foreground, const QString& icon, const QString& text) {
    auto* box = new FilledBox([background, foreground] {
        return FilledBox::Look{.fill = background,
                               .border = color_space::withOpacity(foreground, appsBadgeBorderOpacity),
                               .radius = 8};
    });
    auto* label = new ThemedText(
        key + u"-text"_s, [foreground] {
            TextStyle style = AppType::caption();
            style.color = foreground;
            style.fontWeight = 700;
            return style;
        },
        2);
    label->setText(text);
    // The icon keeps its size and the text takes the remaining width, so a long status wraps
    // beside the icon.
    Row{new TintedIconView(materialIcon(icon, [foreground] { return foreground; }), 16, [foreground] { return foreground; }),
        Flex{1, label}}
        .spacing(AppSpace::s6)
        .padding(AppSpace::s8, AppSpace::s6)
        .attachTo(box);
    return withKey(box, key);
}

}  // namespace

// The widget is returned without a parent, so the caller has to place it in a layout, which then
// takes it over. Every part's key starts with the application's id, which therefore has to differ
// between the cards of a page.
QWidget* appsCard(const MobileAppInfo& app, bool inGrid, const QString& releasesPage, const AppsCardActions& actions) {
    const bool en = AppLocaleRegistry::isEn();
    const QString key = u"apps-card-"_s + app.id;
    const AppPlatformRelease& android = app.android;
    // An address of blanks counts as none, so the code below only has to test the optional. The
    // trim serves the test alone: an accepted address is passed on as it was given.
    const std::optional<QString> download =
        android.downloadUrl && !android.downloadUrl->trimmed().isEmpty() ? android.downloadUrl : std::nullopt;

    auto* name = new ThemedText(key + u"-name"_s, [] { return AppType::sectionTitle(); }, 2);
    name->setText(app.localizedName(en));
    // The package id is a dotted Latin name, so it is laid out left to right even inside the
    // Arabic page.
    auto* package = new ThemedText(key + u"-package"_s, [] { return AppType::caption(); });
    package->setText(app.androidPackageId);
    package->setLayoutDirection(Qt::LeftToRight);
    auto* head = Row{appIcon(app.iconAsset),
                     Flex{1, Column{name, package,
                                    Align{Qt::AlignLeading, chip(key + u"-release"_s, appsReleaseChip(android),
                                                                 [] { return AppColors::textSubOn(); })},
                                    Align{Qt::AlignLeading, chip(key + u"-audience"_s, app.localizedAudienceBadge(en),
                                                                 [] { return themeInForce().scheme.primary; })}}
                                 .spacing(AppSpace::s4)}}
                     .spacing(AppSpace::s12)
                     .build();

    auto* description = new ThemedText(key + u"-description"_s, [] { return AppType::secondary(); }, appsDescriptionLines);
    description->setText(app.localizedRoleDescription(en));

    auto* badges = Wrap{appsBadge(key + u"-android"_s, AppPalette::emerald50, AppPalette::emerald500, u"android"_s,
                                  app.localizedAndroidStatusBadge(en)),
                        appsBadge(key + u"-ios"_s, AppPalette::slate100, AppPalette::slate500, u"phone_iphone"_s,
                                  app.localizedIosStatusBadge(en))}
                       .spacing(AppSpace::s8)
                       .build();

    // White in both themes, so the code keeps the contrast a scanner needs.
    auto* qrBox = new FilledBox([] { return FilledBox::Look{.fill = AppPalette::white, .border = AppPalette::slate200, .radius = 12}; });
    // Without a download address the code leads to the releases page, so the card still shows
    // something to scan. The padding leaves a white margin around the code.
    Column{appsQrImage(download.value_or(releasesPage))}.padding(AppSpace::s8).attachTo(qrBox);
    auto* scan = new ThemedText(key + u"-scan"_s, [] { return AppType::caption(); });
    scan->setText(trText(u"امسح بالموبايل وحمل"_s, u"Scan to install"_s));
    scan->setHorizontalAlignment(Qt::AlignHCenter);
    auto* qr = withKey(Column{Align{Qt::AlignHCenter, qrBox}, scan}.spacing(AppSpace::s6).build(), key + u"-qr"_s);

    // Turns an optional address into a button handler, and a missing address into an empty
    // function. The handler keeps its own copies of the callback and the address, because it runs
    // long after `actions` and the locals here are gone.
    const auto opens = [open = actions.open](const std::optional<QString>& address) -> std::function<void()> {
        if (!address) return {};
        return [open, to = *address] { open(to); };
    };
    auto* primary = withKey(new AppButton(app.localizedPrimaryCtaLabel(en), opens(download), AppButtonVariant::primary),
                            key + u"-download"_s);
    primary->setExpand(true);
    primary->setFixedHeight(appsButtonHeight);
    // The icon follows the release status, not the presence of an address. Statuses without a case
    // of their own get the hourglass, so a newly added status still has an icon.
    const auto iconName = [&] {
        switch (android.status) {
        case AppDistributionStatus::direct: return u"download"_s;
        case AppDistributionStatus::googlePlay: return u"shop"_s;
        case AppDistributionStatus::appStore: return u"phone_iphone"_s;
        default: return u"hourglass_empty"_s;
        }
    }();
    primary->setIcon(materialIcon(iconName, [] { return themeInForce().filledButtonForeground; }));

    std::vector<LayoutItem> items{head, description, badges};
    // In a grid cell the two gaps stretch and share the spare height, which pushes the QR code and
    // the buttons down so that they line up across a row. A single-column card has no imposed
    // height to fill, so a fixed space is enough.
    const auto gap = [&] {
        if (inGrid) items.push_back(Stretch{});
        else items.push_back(Space{AppSpace::s8});
    };
    gap();
    items.push_back(qr);
    gap();
    items.push_back(primary);
    // The same blank test as for the main address; without a full version the button is left out
    // altogether rather than shown inactive.
    if (android.fullDownloadUrl && !android.fullDownloadUrl->trimmed().isEmpty()) {
        auto* full = withKey(new AppButton(trText(u"موبايل قديم والتثبيت ماكملش؟ نزل النسخة الكاملة"_s,
                                                  u"Older phone and it will not install? Get the full version"_s),
                                           opens(android.fullDownloadUrl), AppButtonVariant::tertiary),
                             key + u"-full-version"_s);
        full->setExpand(true);
        items.push_back(full);
    }
    // Stays empty when there is no download address, so the releases page behind the QR code is
    // never copied as if it were the download. The confirmation message is composed now, in the
    // language the card is built in.
    std::function<void()> copy;
    if (download) {
        copy = [copyTo = actions.copy, address = *download, message = appsCopiedLinkMessage(app)] {
            copyTo(address, message);
        };
    }
    auto* copyLink = withKey(new AppButton(trText(u"نسخ الرابط"_s, u"Copy Link"_s), copy, AppButtonVariant::secondary),
                             key + u"-copy"_s);
    copyLink->setIcon(materialIcon(u"link"_s, [] { return AppColors::textOn(); }));
    copyLink->setExpand(true);
    // The digest is published beside the package; the page itself checks nothing.
    auto* digest = withKey(new AppButton(u"SHA256"_s, {}, AppButtonVariant::secondary), key + u"-sha256"_s);
    digest->setIcon(materialIcon(u"fingerprint"_s, [] { return AppColors::textSubOn(); }));
    items.push_back(Row{Flex{1, copyLink}, digest}.spacing(AppSpace::s8));

    // The list is moved into the column, so nothing can be added to `items` after this line.
    auto* card = new AppSectionCard(Column{std::move(items)}.spacing(AppSpace::s12).build());
    // A narrow cell with long texts grows rather than cutting them.
    if (inGrid) card->setMinimumHeight(appsGridCellHeight);
    card->setAccessibleName(app.localizedName(en));
    return withKey(card, key);
}

}  // namespace tarvo
