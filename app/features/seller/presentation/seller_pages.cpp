/*
 * Declares the seller's four pages as constants, each tying a path and an icon to a screen
 * registration that shell wraps with an Arabic and English title. Only the carriers overview sets
 * a menu entry, with a longer title than its shell; the other three paths sit beneath its path.
 */
#include "features/seller/presentation/seller_pages.h"

#include "core/router/app_page.h"
#include "features/seller/presentation/seller_screens.h"

namespace tarvo {

const AppPage carriersPage{
    .path = u"/carriers"_s,
    .opens = shell(carriersScreen, {u"شركات الشحن"_s, u"Carriers"_s}),
    .icon = u"local_shipping"_s,
    .menu = TitlePair{u"شركات الشحن وفلوسك"_s, u"Carriers and your money"_s},
};

const AppPage carrierHandoverPage{
    .path = u"/carriers/handover"_s,
    .opens = shell(carrierHandoverScreen, {u"سلم أوردرات لشركة شحن"_s, u"Hand orders to a carrier"_s}),
    .icon = u"qr_code_scanner"_s,
};

const AppPage carrierStatementPage{
    .path = u"/carriers/statement"_s,
    .opens = shell(carrierStatementScreen, {u"ارفع شيت شركة الشحن"_s, u"Upload the carrier sheet"_s}),
    .icon = u"table_view"_s,
};

const AppPage carrierReturnsPage{
    .path = u"/carriers/returns"_s,
    .opens = shell(carrierReturnsScreen, {u"استلام المرتجعات"_s, u"Receive returns"_s}),
    .icon = u"assignment_return"_s,
};

}  // namespace tarvo
