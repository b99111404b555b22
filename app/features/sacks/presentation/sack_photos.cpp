/*
 * Shows the handover photos of one sack as a card with a title, a refresh button and a state view
 * below them. The state view follows sackDetailsProvider for the card's sack id and calls
 * showTiles when there is a sack with handovers to show, which fills the shared tiles_ widget.
 * Refreshing only invalidates that provider; the new result comes back through the same state
 * view, so the button never touches the tiles itself.
 */
#include "features/sacks/presentation/sack_photos.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/brand/image_fetcher.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/sacks/presentation/providers/sacks_providers.h"
#include "features/sacks/presentation/widgets/handover_tile.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"

namespace tarvo {

namespace {

constexpr int sackPhotosIconSize = 22;  // the camera beside the title

// Starts from the shared card title, so changes there reach this title too, except for the weight.
TextStyle sackPhotosTitleStyle() {
    TextStyle style = AppType::cardTitle();
    style.fontWeight = QFont::ExtraBold;
    return style;
}

}  // namespace

SackPhotosCard::SackPhotosCard(QString sackId, QWidget* parent)
    : SackPhotosCard(std::move(sackId), defaultImageFetcher(), parent) {}

// The fetcher is kept as a reference and handed to each new tile, so it must outlive the card.
// tiles_ is created in the initializer list because the state view built below takes it as its
// content.
SackPhotosCard::SackPhotosCard(QString sackId, ImageFetcher& fetcher, QWidget* parent)
    : ConsumerView(parent), sackId_(std::move(sackId)), fetcher_(fetcher), tiles_(withKey(new QWidget, u"sack-photos-tiles"_s)) {
    auto* title = bindText(new ThemedText(u"sack-photos-title"_s, &sackPhotosTitleStyle), &ThemedText::setText,
                           u"صور الاستلام والتسليم"_s, u"Pickup and delivery photos"_s);
    auto* refresh = bindToolTip(withKey(new AppIconButton(
                                            AppGlyph::refresh, {},
                                            [this] { container().invalidate(sackDetailsProvider(sackId_)); }),
                                        u"sack-photos-refresh"_s),
                                u"تحديث"_s, u"Refresh"_s);
    // A sack that loaded but has no handovers counts as empty and gets the message instead of a
    // blank area.
    auto* state = withKey(
        new AsyncValueView(sackDetailsProvider(sackId_), tiles_,
                           {.show = [this](const Sack& sack) { showTiles(sack); },
                            .isEmpty = [](const Sack& sack) { return sack.handovers.isEmpty(); },
                            .empty = {.title = bilingual(
                                          u"لسه المندوب ماصورش الشكارة. الصورة بتظهر هنا أول ما يستلمها أو يسلمها."_s,
                                          u"The courier has not photographed this sack yet. Photos appear here when he takes or hands it over."_s)}},
                           nullptr, container()),
        u"sack-photos-state"_s);
    auto* frame = new CardFrame;
    Column{Row{new TintedIconView(materialIcon(u"photo_camera"_s, [] { return AppColors::textOn(); }),
                                  sackPhotosIconSize, [] { return AppColors::textOn(); }),
               Flex{1, title}, refresh}
               .spacing(AppSpace::s8),
           state}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(frame);
    Column{frame}.attachTo(this);
}

void SackPhotosCard::showTiles(const Sack& sack) {
    std::vector<LayoutItem> tiles;
    for (const SackHandover& handover : sack.handovers)
        tiles.push_back(withKey(new HandoverTile(handover, fetcher_), u"sack-handover"_s));
    // A widget holds one layout at a time, so the old one has to go before the new Wrap is
    // attached. Deleting a QLayout does not delete the widgets it arranged, which is why it is
    // emptied first.
    if (QLayout* old = tiles_->layout()) {
        emptyLayout(old);
        delete old;
    }
    Wrap{std::move(tiles)}.spacing(AppSpace::s12).attachTo(tiles_);
}

}  // namespace tarvo
