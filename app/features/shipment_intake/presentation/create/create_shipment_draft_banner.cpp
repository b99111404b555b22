/*
 * Shows the message about a waiting draft beside two buttons that run the callbacks given to the
 * constructor. The banner stores and clears no draft itself: its owner passes the consignee's name
 * through setName and hides the banner once the user has answered. The message is put together in
 * one place, from the name kept here, so a new name and a new language go the same way.
 */
#include "features/shipment_intake/presentation/create/create_shipment_draft_banner.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr qreal draftBannerFillOpacity = 0.08;
constexpr qreal draftBannerBorderOpacity = 0.30;

TextStyle draftBannerTextStyle() {
    TextStyle style = AppType::body();
    style.fontWeight = 700;
    return style;
}

}  // namespace

CreateShipmentDraftBanner::CreateShipmentDraftBanner(std::function<void()> restore, std::function<void()> discard,
                                                     QWidget* parent)
    : View(parent), text_(new ThemedText(u"create-draft-text"_s, draftBannerTextStyle, 3)) {
    setObjectName(u"create-draft-banner"_s);
    auto* restoreButton =
        withKey(new AppButton(QString(), std::move(restore), AppButtonVariant::tertiary), u"create-draft-restore"_s);
    bindText(restoreButton, u"استرجاع المسودة"_s, u"Restore draft"_s);
    auto* discardButton =
        withKey(new AppButton(QString(), std::move(discard), AppButtonVariant::tertiary), u"create-draft-discard"_s);
    bindText(discardButton, u"تجاهل"_s, u"Discard"_s);
    // The look is passed as a function, so the colours are worked out when the box asks for them
    // rather than fixed here.
    auto* box = new FilledBox([] {
        return FilledBox::Look{color_space::withOpacity(AppPalette::sky500, draftBannerFillOpacity),
                               color_space::withOpacity(AppPalette::sky500, draftBannerBorderOpacity), AppRadius::rMedium};
    });
    Wrap{text_, restoreButton, discardButton}.spacing(AppSpace::s8).padding(AppSpace::s12).attachTo(box);
    Column{box}.attachTo(this);
    // Gives text_ its first message; name_ is still empty here, so it is the one without a name.
    retranslateUi();
}

// Trims before storing, so a name of only spaces counts as blank and gives the message without a
// name.
void CreateShipmentDraftBanner::setName(const QString& name) {
    name_ = name.trimmed();
    retranslateUi();
}

void CreateShipmentDraftBanner::retranslateUi() {
    text_->setText(name_.isEmpty() ? trText(u"عندك شحنة لسه متحفظتش."_s, u"You have an unsaved shipment draft."_s)
                                   : trText(u"عندك شحنة متحفظتش للعميل "_s + name_ + u'.',
                                            u"You have an unsaved shipment draft for \""_s + name_ + u"\"."_s));
}

}  // namespace tarvo
