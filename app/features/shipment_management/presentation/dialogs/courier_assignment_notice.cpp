#include "features/shipment_management/presentation/dialogs/courier_assignment_notice.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

QWidget* courierAssignmentNotice() {
    auto* box = new QWidget;
    box->setObjectName(u"courier-assignment-notice"_s);
    auto* notice = new TintedNotice(u"courier-assignment-notice-box"_s, u"courier-assignment-notice-text"_s,
                                    AppGlyph::info, [] { return TintedNotice::tinted(AppPalette::amber500, 0.1); });
    bindText(notice, &TintedNotice::setText, [] {
        return trText(
            u"التعيين بيكتب اسم المندوب على الشحنة بس، ومش بيخرجها معاه.\n"
            u"علشان تبقى مع المندوب عند التاجر وفي تطبيق المندوب، اعمل شيت توزيع جديد وعلم على الشحنات."_s,
            u"Assigning only puts the courier's name on the shipment; it does not send it out.\n"
            u"To show it as Out for Delivery to the merchant and in the courier app, create a new "
            u"runsheet and tick the shipments."_s);
    });
    auto* runsheet =
        bindText(withKey(new AppButton(
                             {},
                             [box] {
                                 dismissDialogOf(box);
                                 rootContainer().read(routerProvider)->push(runsheetCreationRoute());
                             },
                             AppButtonVariant::tertiary),
                         u"courier-assignment-new-runsheet"_s),
                 u"شيت توزيع جديد"_s, u"New runsheet"_s);
    runsheet->setIcon(glyphIcon(AppGlyph::document));
    Column{notice, Row{Stretch{}, runsheet}}.spacing(AppSpace::s4).attachTo(box);
    return box;
}

}  // namespace tarvo
