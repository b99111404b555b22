/*
 * Offers a new merchant three ways to begin, as tappable rows in a section card under a short
 * subtitle. The constructor builds everything once, and way() ties each row's icon, colour and
 * texts to the route that a tap pushes.
 */
#include "features/dashboard/presentation/merchant/merchant_get_started_card.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/presentation/merchant/portal_action_row.h"
#include "features/dashboard/presentation/merchant/portal_navigation.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// The route is taken by value and moved into the tap handler, which then owns it for as long as
// the handler lives. The caller works the route out while the card is being built, not at the tap.
QWidget* way(const QString& key, const QString& icon, quint32 colour, TextSource title, TextSource subtitle,
             QString route) {
    return withKey(new PortalActionRow(materialIcon(icon, {}), colour, std::move(title), std::move(subtitle),
                                       [route = std::move(route)] { pushPortalRoute(route); }),
                   key);
}

}  // namespace

// The base starts with a null child because the column is made in the body and handed over by
// setChild() at the end.
MerchantGetStartedCard::MerchantGetStartedCard(QWidget* parent) : AppSectionCard(nullptr, parent) {
    setObjectName(u"get-started-card"_s);
    // The title is bound as an Arabic and English pair through the card's own setter, so no
    // separate title widget is made here.
    bindText(this, &AppSectionCard::setTitle, u"ابدأ أول شحنة لك"_s, u"Start your first shipment"_s);
    auto* subtitle = bindText(new ThemedText(u"get-started-subtitle"_s, [] { return AppType::secondary(); }, 2),
                              u"تلات طرق تبعت بيها شحناتك، اختار اللي يناسبك."_s,
                              u"Three ways to send shipments — pick what suits you."_s);
    // The rows appear in the order given here. A further way needs a key of its own, both
    // languages for title and subtitle, and a route.
    setChild(Column{subtitle,
                    way(u"get-started-create"_s, u"add_box"_s, AppPalette::blue600,
                        bilingual(u"إنشاء شحنة يدويا"_s, u"Create a shipment"_s),
                        bilingual(u"بيانات العميل والعنوان والمبلغ في دقيقة."_s,
                                  u"Customer, address and amount in a minute."_s),
                        createShipmentRoute()),
                    way(u"get-started-upload"_s, u"upload_file"_s, AppPalette::emerald500,
                        bilingual(u"رفع ملف Excel"_s, u"Upload an Excel file"_s),
                        bilingual(u"لو عندك شحنات كتير مرة واحدة."_s, u"For many shipments at once."_s),
                        bulkUploadRoute()),
                    way(u"get-started-store"_s, u"storefront"_s, AppPalette::cyan500,
                        bilingual(u"ربط متجرك الإلكتروني"_s, u"Connect your store"_s),
                        bilingual(u"الطلبات بتتسجل لوحدها من Shopify أو WooCommerce."_s,
                                  u"Orders arrive automatically from Shopify or WooCommerce."_s),
                        merchantEcommerceRoute())}
                 .spacing(AppSpace::s4)
                 .build());
}

}  // namespace tarvo
