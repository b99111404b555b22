/*
 * Builds the head of the editor once, in the constructor, from the settings it is given. The title
 * and the explaining line are always laid out; the address row joins the column when publicUrl
 * holds a value. The button handlers carry their own copies of the address, so they do not depend
 * on the settings object after construction. Copying goes through the clipboard, while opening
 * passes a check of the address scheme first.
 */
#include "features/company_site/presentation/widgets/site_header.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/services/outside_link.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/company_site/data/models/company_site_settings.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>

namespace tarvo {

SiteHeader::SiteHeader(const CompanySiteSettings& settings, QWidget* parent) : View(parent) {
    setObjectName(u"company-site-header"_s);
    auto* title = new ThemedText(u"company-site-header-title"_s, [] {
        TextStyle style = AppType::pageTitle();
        style.fontSize = 20;
        style.fontWeight = 900;
        return style;
    }, 2);
    // Copied because the text source below runs again whenever the text is asked for, and the
    // settings reference may be gone by then. The Arabic form puts the name after the word for
    // site, the English form before it.
    const QString name = settings.name;
    bindText(title, &ThemedText::setText, TextSource([name] { return trText(u"موقع "_s + name, name + u" site"_s); }));
    auto* line = bindText(new ThemedText(u"company-site-header-line"_s, [] { return AppType::secondary(); }, 3),
                          &ThemedText::setText, u"الصفحة اللي عملاءك وتجارك بيشوفوها على رابط شركتك."_s,
                          u"The page your customers and merchants see on your company link."_s);
    std::vector<LayoutItem> items{title, line};
    if (settings.publicUrl) {
        const QString address = *settings.publicUrl;
        auto* shown = withKey(new QLabel(address), u"company-site-public-url"_s);
        // The address is data, so it is shown literally; with automatic detection QLabel could
        // take it for rich text.
        shown->setTextFormat(Qt::PlainText);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // An address reads from left to right even when the surrounding layout is Arabic.
        shown->setLayoutDirection(Qt::LeftToRight);
        // The mask drops the alpha byte and the padding keeps six digits: 0xFF0066CC becomes
        // 0066cc. Without the padding the leading zeros would be lost, and 66cc is a different
        // colour notation.
        shown->setStyleSheet(u"color: #%1"_s.arg(themeInForce().scheme.primary & 0xFFFFFF, 6, 16, QChar(u'0')));
        // The handler holds a guarded pointer: the clipboard is filled in any case, but the
        // message needs a header that still exists to be shown on.
        const QPointer<SiteHeader> self(this);
        auto* copy = withKey(new AppIconButton(materialIcon(u"content_copy"_s, [] { return AppColors::textSubOn(); }),
                                               trText(u"نسخ الرابط"_s, u"Copy link"_s),
                                               [self, address] {
                                                   QGuiApplication::clipboard()->setText(address);
                                                   if (self) AppSnackbars::success(self, trText(u"تم نسخ الرابط"_s, u"Link copied"_s));
                                               }),
                             u"company-site-copy-link"_s);
        auto* open = withKey(new AppButton(QString(),
                                           [address] {
                                               const QUrl url(address);
                                               // An address with another scheme, or with none, such
                                               // as example.com, does nothing on a click.
                                               const QString scheme = url.scheme().toLower();
                                               if (scheme == u"http"_s || scheme == u"https"_s) openOutsideLink(url);
                                           },
                                           AppButtonVariant::secondary),
                             u"company-site-open"_s);
        bindText(open, u"فتح الموقع"_s, u"Open site"_s);
        bindToolTip(copy, u"نسخ الرابط"_s, u"Copy link"_s);
        open->setLook(tonalButtonLook);
        open->setCompact(true);
        open->setIcon(materialIcon(u"open_in_new"_s, [] { return themeInForce().scheme.primary; }));
        items.emplace_back(Row{Flex{1, shown}, Align{Qt::AlignVCenter, copy}, Align{Qt::AlignVCenter, open}}.spacing(AppSpace::s8));
    }
    Column{std::move(items)}.spacing(AppSpace::s6).attachTo(this);
}

}  // namespace tarvo
