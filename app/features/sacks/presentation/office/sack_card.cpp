/*
 * Shows one sack as a pressable card with its code, place, owner, status and a coloured stage
 * icon. setSack stores the sack, fills the badge, place and icon, and leaves the worded lines to
 * retranslateUi, which can run again by itself. The press handler and the icon's colour read the
 * stored sack, so giving the card another sack needs no new connections.
 */
#include "features/sacks/presentation/office/sack_card.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/sacks/presentation/sack_texts.h"
#include "features/sacks/presentation/widgets/sack_code_badge.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int sackCardIconSize = 24;
constexpr int sackCardPlaceLines = 2;
constexpr int sackCardLines = 2;

TextStyle sackCardPlaceStyle() {
    TextStyle style = AppType::body();
    style.fontWeight = 700;
    return style;
}
TextStyle sackCardLineStyle() { return AppType::secondary().withColor(AppColors::textSubOn()); }

}  // namespace

QString sackStageIcon(const Sack& sack) {
    // Delivery is tested first, so a delivered sack shows the check mark whatever its pickup time
    // says.
    if (sack.stage() == SackStage::delivered) return u"check_circle"_s;
    return sack.pickedUpAt ? u"local_shipping"_s : u"schedule"_s;
}

// The icon stays empty until setSack chooses one. Its colour function captures the card and looks
// up the stage when it is called.
SackCard::SackCard(std::function<void(const Sack&)> onOpen, QWidget* parent)
    : View(parent),
      onOpen_(std::move(onOpen)),
      badge_(new SackCodeBadge),
      place_(new ThemedText(u"sack-card-place"_s, &sackCardPlaceStyle, sackCardPlaceLines)),
      owner_(new ThemedText(u"sack-card-owner"_s, &sackCardLineStyle, sackCardLines)),
      status_(new ThemedText(u"sack-card-status"_s, &sackCardLineStyle, sackCardLines)),
      icon_(withKey(new TintedIconView(QIcon(), sackCardIconSize, [this] { return sackStageColor(sack_.stage()); }),
                    u"sack-card-icon"_s)) {
    auto* frame = new CardFrame;
    Row{Align{Qt::AlignVCenter, badge_}, Flex{1, Column{place_, owner_, status_}.spacing(AppSpace::s2)},
        Align{Qt::AlignVCenter, icon_}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s12)
        .attachTo(frame);
    Column{frame}.attachTo(this);
    tapToOpen(this, [this] {
        // A card may be built without a handler; calling an empty std::function would throw.
        if (onOpen_) onOpen_(sack_);
    });
}

void SackCard::setSack(const Sack& sack) {
    // Stored before the rest because the colour function and retranslateUi read sack_ and not the
    // argument.
    sack_ = sack;
    // The id in the name tells the cards of a list apart.
    setObjectName(u"sack-card-"_s + sack.id);
    badge_->setCode(sack.code);
    place_->setText(sack.place());
    icon_->setIcon(materialIcon(sackStageIcon(sack), [this] { return sackStageColor(sack_.stage()); }));
    retranslateUi();
}

void SackCard::retranslateUi() {
    owner_->setText(sackOwnerLine(sack_));
    status_->setText(sackStatusText(sack_));
    // Joins code, place and status into one phrase for screen readers; the owner line is left out.
    setAccessibleName(sack_.code + u" · "_s + sack_.place() + u" · "_s + sackStatusText(sack_));
}

}  // namespace tarvo
