/*
 * Draws one complaint of the queue as an outlined card that opens the complaint when tapped. The
 * constructor builds the layout and sets the texts that stay fixed, while the texts that depend on
 * the language are filled by the retranslation step, which the constructor runs once at its end.
 * Both work from the card's own copy of the item, so a changed complaint needs a new card.
 */
#include "features/admin/presentation/complaints/complaint_card.h"

#include "core/widgets/page_frame/box_painting.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/complaints/complaint_texts.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int complaintCardIconSize = 16;

TextStyle cardSubjectStyle() {
    TextStyle style = AppType::body();
    style.fontSize = 16;
    style.fontWeight = 700;
    return style;
}

TextStyle cardTrackingStyle() {
    TextStyle style = AppType::body().withColor(AppPalette::blue500);
    style.fontSize = 13;
    style.fontWeight = 700;
    return style;
}

}  // namespace

// Returns a plain colour value; for a closed complaint it is the theme's colour at the time of the
// call.
quint32 ComplaintCard::statusColour(ComplaintStatus status) {
    switch (status) {
    case ComplaintStatus::open: return AppPalette::amber500;
    case ComplaintStatus::inProgress: return AppPalette::sky500;
    case ComplaintStatus::resolved: return AppPalette::emerald500;
    case ComplaintStatus::closed: break;
    }
    return AppColors::textSubOn();
}

// The id is part of the object name, so each complaint's card can be found on its own. The
// subtitle, creator and status label are created without text here and get it from retranslateUi.
ComplaintCard::ComplaintCard(ComplaintQueueItem item, std::function<void(const QString& id)> onOpen, QWidget* parent)
    : View(parent), item_(std::move(item)) {
    setObjectName(u"complaint-card-"_s + item_.id);
    auto* subject = new ThemedText(u"complaint-card-subject"_s, [] { return cardSubjectStyle(); });
    subject->setText(item_.subject);
    subtitle_ = new ThemedText(u"complaint-card-subtitle"_s,
                               [] { return AppType::caption().withColor(AppColors::textSubOn()); });
    status_ = withKey(new AppStatusChip, u"complaint-card-status"_s);
    status_->setDense(true);
    const ComplaintStatus status = item_.status;
    status_->setColor(statusColour(status));
    creator_ = new ThemedText(u"complaint-card-creator"_s, [] { return AppType::caption().withColor(AppColors::textSubOn()); });
    auto* time = new ThemedText(u"complaint-card-time"_s, [] { return AppType::caption().withColor(AppColors::textSubOn()); });
    time->setText(complaintCardTime(item_.createdAt));
    // Makes the small icons in the secondary text colour. The colour is passed as a function, so
    // it can be asked for again instead of being fixed here.
    const auto subIcon = [](const char* name) {
        return new TintedIconView(materialIcon(QString::fromLatin1(name), [] { return AppColors::textSubOn(); }),
                                  complaintCardIconSize, [] { return AppColors::textSubOn(); });
    };
    std::vector<LayoutItem> rows;
    // The flexible column takes the width the chip leaves, and the top alignment keeps the chip
    // level with the subject when the text beside it grows taller.
    rows.emplace_back(Row{Flex{1, Column{subject, subtitle_}.spacing(AppSpace::s2)}, Align{Qt::AlignTop, status_}}
                          .spacing(AppSpace::s8));
    rows.emplace_back(Row{subIcon("person"), Flex{1, creator_}, time}.spacing(AppSpace::s6));
    // The whole row is left out without a tracking number, so no lone truck icon or extra gap
    // appears.
    if (item_.trackingNumber) {
        auto* tracking = new ThemedText(u"complaint-card-tracking"_s, [] { return cardTrackingStyle(); });
        tracking->setText(*item_.trackingNumber);
        auto* truck = new TintedIconView(materialIcon(u"local_shipping"_s, [] { return AppPalette::blue500; }),
                                         complaintCardIconSize, [] { return AppPalette::blue500; });
        rows.emplace_back(Row{truck, Flex{1, tracking}}.spacing(AppSpace::s6));
    }
    Column{std::move(rows)}.spacing(AppSpace::s8).padding(AppSpace::s16).attachTo(this);
    // The id is read from the card's own item at the tap. An empty onOpen is accepted, and the tap
    // then does nothing.
    tapToOpen(this, [this, onOpen = std::move(onOpen)] {
        if (onOpen) onOpen(item_.id);
    });
    // Has to come after the three member widgets exist, since it writes to all of them. Called
    // from the constructor, it runs this class's own version.
    retranslateUi();
}

// Sets again only what depends on the language. The subject and tracking number are data and stay
// as they are.
void ComplaintCard::retranslateUi() {
    subtitle_->setText(complaintCardSubtitle(item_));
    creator_->setText(complaintCreatorText(item_.creatorName));
    status_->setLabel(complaintStatusLabel(item_.status));
    // Gives assistive tools the subject and status as one name for the whole card, rebuilt here
    // because the status label is translated.
    setAccessibleName(item_.subject + u" — "_s + complaintStatusLabel(item_.status));
}

// Paints only the card's outline and background; the child widgets draw the content over it.
void ComplaintCard::paintEvent(QPaintEvent*) {
    paintOutlinedCard(*this, AppRadius::rLarge);
}

}  // namespace tarvo
