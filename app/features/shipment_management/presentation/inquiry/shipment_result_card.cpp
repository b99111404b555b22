/*
 * Lays out one found shipment as a card and turns a click or a key press on it into a call of the
 * callback given at construction. The texts are read from the shipment once, in the constructor,
 * and the shipment itself is not kept, so changed data needs a new card. The mouse and key
 * handlers share the callback; when it is empty, releases and keys go on to CardFrame.
 */
#include "features/shipment_management/presentation/inquiry/shipment_result_card.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/status/shipment_status_badge.h"
#include "core/widgets/text/themed_text.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QLocale>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

namespace tarvo {

namespace {

constexpr int resultCardIconSize = 16;

}  // namespace

ShipmentResultCard::ShipmentResultCard(const Shipment& shipment, std::function<void()> onOpen, QWidget* parent)
    : CardFrame(parent), onOpen_(std::move(onOpen)) {
    setObjectName(u"inquiry-result-card"_s);
    setCursor(Qt::PointingHandCursor);
    // Focus by Tab or click is what brings key presses to keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(shipment.trackingNumber);
    auto* tracking = new ThemedText(u"inquiry-result-tracking"_s, [] {
        TextStyle style = AppType::cardTitle();
        style.fontSize = 16;
        style.fontWeight = 700;
        return style;
    });
    tracking->setText(shipment.trackingNumber);
    auto* consignee = new ThemedText(u"inquiry-result-consignee"_s, [] { return AppType::secondary(); });
    consignee->setText(shipment.customerName);
    auto* created = new ThemedText(u"inquiry-result-created"_s, [] { return AppType::caption(); });
    created->setText(createdText(shipment.createdAt));
    const auto muted = [] { return AppColors::textSubOn(); };
    Column{Row{Flex{1, tracking}, new ShipmentStatusBadge(shipment.status)}.spacing(AppSpace::s8),
           Row{new TintedIconView(glyphIcon(AppGlyph::person), resultCardIconSize, muted), Flex{1, consignee},
               created}
               .spacing(AppSpace::s6)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(this);
}

QString ShipmentResultCard::createdText(const QDateTime& createdAt) {
    // No zone conversion happens here: a time stored as 14:05 UTC on 3 March reads "Mar 3, 14:05"
    // on any machine.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(createdAt, u"MMM d, HH:mm"_s);
}

// Taking the press makes the card receive the release, wherever on it the press began.
void ShipmentResultCard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) return event->accept();
    CardFrame::mousePressEvent(event);
}

void ShipmentResultCard::mouseReleaseEvent(QMouseEvent* event) {
    // Having taken the press, the card gets the release even when the pointer has left it, so the
    // position test lets a user drag off the card to cancel. Nothing in this handler touches the
    // card after the callback.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onOpen_) return onOpen_();
    CardFrame::mouseReleaseEvent(event);
}

void ShipmentResultCard::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Qt reports the main key as Key_Return and the keypad one as Key_Enter, so both are tested.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && onOpen_) return onOpen_();
    CardFrame::keyPressEvent(event);
}

}  // namespace tarvo
