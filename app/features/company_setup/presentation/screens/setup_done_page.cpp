/*
 * Builds the closing page entirely in its constructor. The mode flag picks one of two lists of
 * links, a loop turns each link into a button, and the same flag picks the title and the lead. The
 * page keeps no fields and does not navigate by itself: a press hands the link's route to the go
 * callback, of which each button holds its own copy. The mode is fixed once the page is built, so
 * the other mode needs another instance.
 */
#include "features/company_setup/presentation/screens/setup_done_page.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "features/company_setup/presentation/steps/setup_step_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int doneMarkSize = 64;

// One button of the page: its label in both languages, the route it opens and its look. The route
// also supplies the button's object name, so routes within one list must differ for the names to
// differ.
struct DoneLink {
    QString ar;
    QString en;
    QString route;
    AppButtonVariant variant;
};

}  // namespace

SetupDonePage::SetupDonePage(bool seller, std::function<void(const QString&)> go, QWidget* parent) : View(parent) {
    const QString home = dashboardRoute();
    const std::vector<DoneLink> links =
        seller ? std::vector<DoneLink>{{u"ارفع أوردرات من إكسيل"_s, u"Upload orders from Excel"_s, bulkUploadRoute(),
                                        AppButtonVariant::primary},
                                       {u"أوردر جديد"_s, u"New order"_s, createShipmentRoute(), AppButtonVariant::secondary},
                                       {u"الرئيسية"_s, u"Home"_s, home, AppButtonVariant::tertiary}}
               : std::vector<DoneLink>{{u"اعمل أول شحنة"_s, u"Create a shipment"_s, createShipmentRoute(),
                                        AppButtonVariant::primary},
                                       {u"ضيف تاجر"_s, u"Add a merchant"_s, adminUsersRoute(), AppButtonVariant::secondary},
                                       {u"الرئيسية"_s, u"Home"_s, home, AppButtonVariant::tertiary}};
    std::vector<LayoutItem> buttons;
    for (const DoneLink& link : links) {
        // The route is copied into the handler because link refers to an element of a local vector
        // that is gone once the constructor returns. The text starts empty and is bound below.
        auto* button = new AppButton(QString(), [go, route = link.route] { go(route); }, link.variant);
        // Each list has a single primary link, the one that creates or uploads something, so one
        // button per page carries the plus.
        if (link.variant == AppButtonVariant::primary) button->setIcon(glyphIcon(AppGlyph::plus));
        // mid(1) drops the route's leading character, so a route "/setup" would give the name
        // "setup-done-setup".
        button->setObjectName(u"setup-done-"_s + link.route.mid(1));
        buttons.emplace_back(bindText(button, link.ar, link.en));
    }
    auto* title = seller ? setupTitle(bilingual(u"متجرك جاهز 🎉"_s, u"Your store is ready 🎉"_s), true)
                         : setupTitle(bilingual(u"شركتك جاهزة 🎉"_s, u"Your company is ready 🎉"_s), true);
    auto* lead =
        seller ? setupLead(bilingual(
                               u"الخطوة الجاية: دخل أوردراتك أو ارفعها من شيت إكسيل، وبعدين سلمها لشركة الشحن من «شركات الشحن»."_s,
                               u"Next: enter your orders or upload them from an Excel sheet, then hand them to a carrier from «Carriers»."_s),
                           true)
               : setupLead(bilingual(
                               u"تقدر ترجع تغير أي إجابة من «إعداد شركتك» في الإعدادات. الخطوة الجاية: أول شحنة أو أول تاجر."_s,
                               u"You can change any answer from «Company setup» in the settings. Next: your first shipment or merchant."_s),
                           true);
    auto* mark =
        new TintedIconView(glyphIcon(AppGlyph::checkCircle), doneMarkSize, [] { return AppPalette::emerald500; });
    // The stretch at the end takes the spare height, which keeps the content together at the top
    // of the page.
    Column{Center{mark}, title, lead, Center{Wrap{std::move(buttons)}.spacing(AppSpace::s8)}, Stretch{}}
        .spacing(AppSpace::s16)
        .attachTo(this);
}

}  // namespace tarvo
