/*
 * Builds one fixed-width column for a handover and fills in its texts. The constructor creates the
 * labels empty and decides which optional parts appear; retranslateUi() then writes the texts from
 * the stored handover, so it can run again for another language. A press on the photo goes through
 * openPhoto() to a coroutine that shows the image in a dialog.
 */
#include "features/sacks/presentation/widgets/handover_tile.h"

#include "core/config/open_street_map_site.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/services/outside_link.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/icons/material_icon.h"
#include "core/theme/app_colors.h"
#include "features/sacks/presentation/sack_format.h"
#include "features/sacks/presentation/widgets/handover_photo.h"
#include "features/sacks/presentation/widgets/zoomable_photo.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

QLabel* handoverTileLine(const QString& key, bool bold = false) {
    QLabel* line = plainLabel({}, key);
    line->setWordWrap(true);
    if (bold) {
        QFont font = line->font();
        font.setWeight(QFont::ExtraBold);
        line->setFont(font);
    }
    return line;
}

// A map search for the position, the latitude and longitude joined by a comma.
QUrl handoverMapSearch(double lat, double lng) {
    // Ten significant digits keep a position such as 30.0444196 whole, where Qt's default of six
    // would give 30.0444. With longitude 31.2357116 the query value is "30.0444196,31.2357116".
    QUrl url(OpenStreetMapSite::webBaseUrl() + u"/search"_s);
    QUrlQuery query;
    query.addQueryItem(u"query"_s, QString::number(lat, 'g', 10) + u',' + QString::number(lng, 'g', 10));
    url.setQuery(query);
    return url;
}

// The title and image come by value because the coroutine is suspended while the dialog is open,
// after the call that started it has returned.
QCoro::Task<> showHandoverPhotoView(QWidget* context, QString title, QImage image) {
    AppDialogParts parts;
    parts.title = title;
    parts.content = withKey(new ZoomablePhoto(std::move(image)), u"sack-photo-view"_s);
    parts.size = AppDialogSize::lg;
    // The photo view is itself a scroll area and uses the wheel for zooming, so the dialog adds no
    // scrolling of its own.
    parts.scrollable = false;
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace

// `handover_` is declared first and so is initialised first; the photo must read its address from
// that member, since the parameter has been moved from by then.
HandoverTile::HandoverTile(SackHandover handover, ImageFetcher& fetcher, QWidget* parent)
    : View(parent),
      handover_(std::move(handover)),
      photo_(withKey(new HandoverPhoto(handover_.photoUrl, tileWidth, fetcher), u"sack-handover-photo"_s)),
      kind_(handoverTileLine(u"sack-handover-kind"_s)),
      caption_(handoverTileLine(u"sack-handover-caption"_s, true)),
      courier_(handoverTileLine(u"sack-handover-courier"_s)),
      recipient_(handoverTileLine(u"sack-handover-recipient"_s)) {
    setFixedWidth(tileWidth);
    photo_->setOnOpen([this] {
        // Only the shown state has an image to enlarge; in the others a press does nothing.
        if (photo_->state() == HandoverPhoto::State::shown) openPhoto();
    });
    // retranslateUi() writes the "Courier: " and "Received by: " prefixes even without a name, so
    // these lines are hidden to keep a bare prefix off the tile.
    courier_->setVisible(handover_.courierName && !handover_.courierName->isEmpty());
    recipient_->setVisible(handover_.recipientName && !handover_.recipientName->isEmpty());
    std::vector<LayoutItem> lines{kind_, photo_, Space{AppSpace::s6}, caption_, courier_, recipient_};
    // This tests presence, not value, so a coordinate of 0 still gets a button. With only one of
    // the two there is none.
    if (handover_.lat && handover_.lng) {
        const QUrl search = handoverMapSearch(*handover_.lat, *handover_.lng);
        auto* button = bindText(withKey(new AppButton(
                                            {}, [search] { openOutsideLink(search); }, AppButtonVariant::tertiary),
                                        u"sack-handover-map"_s),
                                u"المكان على الخريطة"_s, u"On the map"_s);
        button->setIcon(materialIcon(u"place"_s, [] { return AppColors::textSubOn(); }));
        button->setCompact(true);
        lines.push_back(Align{Qt::AlignLeading, button});
    }
    Column{std::move(lines)}
        .spacing(AppSpace::s2)
        .attachTo(this);
    // Runs last because the labels have no text until it does.
    retranslateUi();
}

QString HandoverTile::kindWord() const {
    return handover_.isDelivery() ? trText(u"التسليم"_s, u"Delivery"_s) : trText(u"الاستلام"_s, u"Pickup"_s);
}

void HandoverTile::retranslateUi() {
    kind_->setText(kindWord());
    caption_->setText(kindWord() + u" · "_s + sackWhen(handover_.at));
    courier_->setText(trText(u"المندوب: "_s, u"Courier: "_s) + handover_.courierName.value_or(QString()));
    recipient_->setText(trText(u"استلمها: "_s, u"Received by: "_s) + handover_.recipientName.value_or(QString()));
}

void HandoverTile::openPhoto() {
    launch(showHandoverPhotoView(this, kindWord(), photo_->image()), "Showing a handover photo");
}

}  // namespace tarvo
