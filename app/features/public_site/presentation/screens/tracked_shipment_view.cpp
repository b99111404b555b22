/*
 * Shows one tracked shipment as a column of cards: company header, coloured status hero, delivery
 * details or a request for the phone digits, then map, history and help actions. The constructor
 * decides the set of cards once, from the number of digits given and from whether the shipment has
 * coordinates. With four digits it also watches the shipment's history; showHistory turns each
 * answer into a timeline and the latest update time, then passes on to refreshHero, which writes
 * the hero's texts. The build methods create the labels those two write into, so they must run
 * first. retranslateUi repeats the same path for strings that are not bound to the language.
 */
#include "features/public_site/presentation/screens/tracked_shipment_view.h"

#include "core/config/public_site.h"
#include "core/localization/app_currency.h"
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/services/outside_link.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/phone_number.h"
#include "core/utils/whatsapp_phone.h"
#include "core/models/brand_logo_url.h"
#include "core/widgets/brand/logo_square.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/map/osm_attribution.h"
#include "core/widgets/map/tarvo_tile_layer.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/shipment_status_kind.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/timeline/app_timeline.h"
#include "core/widgets/timeline/app_timeline_entry.h"
#include "features/public_site/presentation/screens/tracking_status_presentation.h"
#include "features/public_site/presentation/widgets/tracking_icon_bubble.h"
#include "features/public_site/presentation/widgets/tracking_notice_card.h"
#include "core/models/shipment_status_label.h"
#include "features/public_site/presentation/providers/public_tracking_providers.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr qreal trackedHeroRadius = 18;
constexpr int trackedHeroBubble = 48;
constexpr int trackedHelpBubble = 38;
constexpr int trackedJourneyMark = 26;
constexpr int trackedMapHeight = 220;
constexpr int trackedMapZoom = 14;
constexpr int trackedPinHeight = 42;
// One width for the label in each detail row, so that the values beside them start at the same
// edge.
constexpr int trackedDetailLabelWidth = 76;
constexpr int trackedHistoryBarHeight = 18;
constexpr int companyLogoSide = 46;
constexpr qreal companyLogoRadius = 10;

// Mixes the colour with black by `share`: a linear mix at 0.30 takes a channel of 200 to 140. The
// final OR forces full alpha, so the result is opaque even for a translucent input.
quint32 trackedDarker(quint32 colour, double share) {
    return color_space::lerpArgb(colour, 0xFF000000, share) | 0xFF000000;
}

// Tries "created_at" first and falls back to "at" when that gives no time. lastUpdate uses the
// same order; the two must agree, or the hero could name a time that the timeline does not show.
QString trackedEventTimeText(const Json& entry) {
    std::optional<QDateTime> time = lenientDateTimeField(presentField(entry, "created_at"));
    if (!time) time = lenientDateTimeField(presentField(entry, "at"));
    return time ? TrackedShipmentView::formatDateTime(*time) : trText(u"الوقت مش متسجل"_s, u"Time unavailable"_s);
}

// Starts without text; refreshHero fills it. The background is white at 16 percent, so the hero's
// gradient shows through.
QLabel* trackedPill(const QString& key) {
    QLabel* pill = plainLabel(QString(), key);
    pill->setWordWrap(true);
    pill->setStyleSheet(u"color: "_s + cssColor(AppPalette::white) + u"; background: "_s +
                        cssColor(AppPalette::white, 0.16) + u"; border-radius: 10px; padding: 4px 10px;"_s);
    return pill;
}

// The four journey marks on their line; `step` is the current one (1 to 4).
PaintedArea* trackedJourneyMarks(int step, quint32 colour) {
    auto* marks = new PaintedArea([step, colour](QPainter& p, const QRectF& box) {
        // Qt mirrors laid-out widgets but not painted coordinates, so the direction is read here
        // and the marks are mirrored by hand. The cast requires that the painter's device is the
        // widget itself.
        const bool rtl = p.device() && static_cast<QWidget*>(p.device())->layoutDirection() == Qt::RightToLeft;
        const qreal column = box.width() / 4;
        const auto centreOf = [&](int i) {
            // Each mark sits in the middle of a quarter of the width: at 400 pixels the centres
            // are 50, 150, 250 and 350, and right-to-left the first is at 350. This matches the
            // four equal label columns in trackedJourney.
            const qreal x = column * (i + 0.5);
            return QPointF(rtl ? box.width() - x : x, box.center().y());
        };
        // The lines come first so that the discs are painted over their ends. Line i joins marks i
        // + 1 and i + 2 and is solid only when the step lies beyond its start: at step 3 the first
        // two are solid and the last is faint.
        for (int i = 0; i < 3; ++i) {
            QColor line(Qt::white);
            if (i + 1 >= step) line.setAlphaF(0.28);
            p.setPen(QPen(line, 2));
            p.drawLine(centreOf(i), centreOf(i + 1));
        }
        const QColor sign = QColor::fromRgba(trackedDarker(colour, 0.30));
        for (int i = 0; i < 4; ++i) {
            const int n = i + 1;
            const QPointF c = centreOf(i);
            const qreal r = trackedJourneyMark / 2.0;
            p.setPen(Qt::NoPen);
            if (n == step) {
                QColor glow(Qt::white);
                glow.setAlphaF(0.3);
                p.setBrush(glow);
                p.drawEllipse(c, r + 4, r + 4);
            }
            QColor fill(Qt::white);
            if (n > step) fill.setAlphaF(0.28);
            p.setBrush(fill);
            p.drawEllipse(c, r, r);
            // Passed marks get a tick, the current one a dot, later ones stay faint and empty. At
            // step 3 that is tick, tick, dot, empty; at step 4 the last mark shows the dot, not a
            // tick.
            if (n < step) {
                p.setPen(QPen(sign, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(QList<QPointF>{c + QPointF(-5, 0), c + QPointF(-1.5, 4), c + QPointF(5.5, -4)});
            } else if (n == step) {
                p.setBrush(sign);
                p.drawEllipse(c, 4.5, 4.5);
            }
        }
    });
    // The glow around the current mark has a radius of 13 + 4 = 17, so it is 34 high; 26 + 10 = 36
    // leaves a pixel above and below it.
    marks->setFixedHeight(trackedJourneyMark + 10);
    return marks;
}

// Puts the names under the painted marks in four equal columns. `step` counts from 1, hence i + 1
// in the comparisons: the current name is bold, and later ones are dimmed to 0.62.
QWidget* trackedJourney(int step, quint32 colour) {
    const TextSource labels[] = {
        bilingual(u"تم التسجيل"_s, u"Registered"_s), bilingual(u"في المخزن"_s, u"At warehouse"_s),
        bilingual(u"مع المندوب"_s, u"With courier"_s), bilingual(u"تم التسليم"_s, u"Delivered"_s)};
    QLabel* names[4];
    for (int i = 0; i < 4; ++i) {
        names[i] = bindText(withKey(new QLabel, u"tracking-journey-step-"_s + QString::number(i + 1)), labels[i]);
        names[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        names[i]->setWordWrap(true);
        const bool later = i + 1 > step;
        names[i]->setStyleSheet(u"color: "_s + cssColor(AppPalette::white, later ? 0.62 : 1.0) +
                                (i + 1 == step ? u"; font-weight: bold"_s : QString()));
    }
    return withKey(Column{trackedJourneyMarks(step, colour),
                          Row{Flex{1, names[0]}, Flex{1, names[1]}, Flex{1, names[2]}, Flex{1, names[3]}}}
                       .spacing(AppSpace::s4)
                       .build(),
                   u"tracking-journey"_s);
}

// The label follows the language through its TextSource, while the value is shipment data and
// stays as given. The value takes the remaining width and wraps there.
QWidget* trackedDetailRow(AppGlyph glyph, const TextSource& label, const QString& value, const QString& key) {
    auto* name = bindText(new QLabel, label);
    name->setFixedWidth(trackedDetailLabelWidth);
    QLabel* shown = plainLabel(value, key);
    shown->setWordWrap(true);
    QFont semiBold = shown->font();
    semiBold.setWeight(QFont::DemiBold);
    shown->setFont(semiBold);
    return Row{new TrackingIconBubble(
                   glyph, [] { return themeInForce().scheme.primary; }, 28),
               name, Flex{1, shown}}
        .spacing(AppSpace::s10)
        .build();
}

}  // namespace

// verified_ is computed from the member digits_, because the parameter has already been moved
// from. Members are initialised in declaration order, so digits_ has to be declared before
// verified_. Length alone decides: exactly four characters open the details and history, and
// anything else leads to the notice whose button calls focusDigits.
TrackedShipmentView::TrackedShipmentView(Shipment shipment, QString digits, std::function<void()> focusDigits,
                                         std::function<void(int)> switchPortalTab, QWidget* parent)
    : ConsumerView(parent),
      shipment_(std::move(shipment)),
      digits_(std::move(digits)),
      switchPortalTab_(std::move(switchPortalTab)),
      verified_(digits_.size() == 4) {
    setObjectName(u"tracking-shipment"_s);
    QWidget* details = nullptr;
    if (verified_) {
        details = buildRecipientDetails();
    } else {
        details = new TrackingNoticeCard(
            u"tracking-verify-phone"_s,
            {.glyph = AppGlyph::info,
             .colour = themeInForce().scheme.primary,
             .title = bilingual(u"تأكيد رقم الهاتف لعرض التفاصيل"_s, u"Verify the phone to see details"_s),
             .body = bilingual(
                 u"أدخل آخر 4 أرقام من هاتف المستلم في الأعلى لعرض سجل الحركة والمبلغ المطلوب وبيانات المندوب."_s,
                 u"Enter the last 4 digits of the recipient phone above to see the timeline, amount due and courier."_s),
             .bullets = {},
             .action =
                 TrackingNoticeCard::Action{bilingual(u"إدخال آخر 4 أرقام"_s, u"Enter last 4 digits"_s), focusDigits}});
    }
    // Both coordinates are needed, since buildMap dereferences them without a check of its own.
    const bool located = shipment_.customerLatitude && shipment_.customerLongitude;
    auto* column = Column{buildCompanyHeader(), buildHero(), details}.spacing(AppSpace::s12).build();
    // The optional cards are appended to the finished column, so the order of these calls is their
    // order on screen: map, history, help.
    auto* box = static_cast<QBoxLayout*>(column->layout());
    if (located) box->addWidget(buildMap());
    if (verified_) box->addWidget(buildHistoryCard());
    box->addWidget(buildHelpActions());
    Column{column}.attachTo(this);
    // Has to use the same condition as the history card: showHistory writes into historyLoading_,
    // historyMessage_ and timeline_, which exist only after buildHistoryCard. Without four digits
    // the history is not requested here at all.
    if (verified_)
        watch(shipmentHistoryProvider(ShipmentHistoryKey{shipment_.id, digits_}),
              [this](const AsyncValue<QList<Json>>& history) { showHistory(history); });
    // Gives the hero its first texts; buildHero leaves them empty, and an unverified view has no
    // history callback to fill them.
    retranslateUi();
}

// The time is shown in the local zone. U+2066 and U+2069 are the Unicode left-to-right isolate and
// its end, which keep the date and time from being reordered inside an Arabic sentence.
QString TrackedShipmentView::formatDateTime(const QDateTime& time) {
    return QChar(0x2066) + time.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s) + QChar(0x2069);
}

// Looks through the whole list, so the result does not depend on its order. QDateTime compares
// instants, not clock faces: 10:00 UTC is later than 11:30 at +02:00, which is 09:30 UTC. Entries
// without a readable time are passed over, and an empty list gives no value.
std::optional<QDateTime> TrackedShipmentView::lastUpdate(const QList<Json>& history) {
    std::optional<QDateTime> latest;
    for (const Json& entry : history) {
        std::optional<QDateTime> time = lenientDateTimeField(presentField(entry, "created_at"));
        if (!time) time = lenientDateTimeField(presentField(entry, "at"));
        if (time && (!latest || *time > *latest)) latest = time->toLocalTime();
    }
    return latest;
}

// The company's logo when the answer names one at a web address, on the primary tint; the truck
// without one and when it cannot be loaded.
QWidget* TrackedShipmentView::buildCompanyLogo() {
    // A missing address becomes an empty string and fails the prefix test just like a value that
    // is not a web address. The prefix "http" also covers "https"; the comparison is
    // case-sensitive.
    const QString logo = resolveBrandLogoUrl(shipment_.companyLogoUrl).value_or(QString());
    if (!logo.startsWith(u"http"_s))
        return new TrackingIconBubble(AppGlyph::truck, [] { return themeInForce().scheme.primary; }, companyLogoSide);
    auto* square = withKey(new LogoSquare(companyLogoSide, companyLogoRadius), u"tracking-company-logo"_s);
    square->setLook({.logoUrl = logo,
                     .letters = {},
                     .colour = themeInForce().scheme.primary,
                     .fillOpacity = 0.12,
                     .lettersScale = 0.52,
                     .fallbackGlyph = AppGlyph::truck});
    return square;
}

QWidget* TrackedShipmentView::buildCompanyHeader() {
    const QString company = shipment_.companyName.value_or(QString()).trimmed();
    // A missing or blank name is replaced by a generic one that follows the language; a real name
    // is shown as it is. Both carry the same key, so the label can be found either way.
    auto* name = company.isEmpty()
                     ? bindText(withKey(new QLabel, u"tracking-company-name"_s), u"شركة الشحن"_s, u"Shipping Carrier"_s)
                     : plainLabel(company, u"tracking-company-name"_s);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    auto* caption = bindText(new QLabel, u"رقم الشحنة"_s, u"Shipment"_s);
    QLabel* number = plainLabel(shipment_.trackingNumber, u"tracking-company-number"_s);
    // Fixed to left-to-right so that the number is laid out the same way in the Arabic interface.
    number->setLayoutDirection(Qt::LeftToRight);
    number->setFont(bold);
    auto* copy = withKey(new AppIconButton(AppGlyph::document, QString(),
                                           [this] {
                                               QGuiApplication::clipboard()->setText(shipment_.trackingNumber);
                                               AppSnackbars::success(
                                                   this, trText(u"تم نسخ رقم الشحنة"_s, u"Shipment number copied"_s));
                                           }),
                         u"tracking-copy-number"_s);
    bindToolTip(copy, u"نسخ رقم الشحنة"_s, u"Copy shipment number"_s);
    auto* card = new CardFrame;
    auto* top =
        Row{buildCompanyLogo(),
            Flex{1, Column{name, Row{caption, new QLabel(u":"_s), number, Stretch{}}.spacing(AppSpace::s4)}.spacing(
                        AppSpace::s2)},
            copy}
            .spacing(AppSpace::s12)
            .build();
    const QString phone = shipment_.companySupportPhone.value_or(QString()).trimmed();
    // Without a support phone the card ends after the top row, with no divider or contact buttons.
    // Both exits attach a layout to the card and return it under the same key.
    if (phone.isEmpty()) {
        Column{top}.padding(AppSpace::s16).attachTo(card);
        return withKey(card, u"tracking-company-header"_s);
    }
    QLabel* phoneText = plainLabel(phone, u"tracking-support-phone"_s);
    phoneText->setLayoutDirection(Qt::LeftToRight);
    phoneText->setFont(bold);
    // The handler keeps its own copy of `phone`, since the local is gone by the time of the click.
    // The number is normalised for dialling, while the label shows it as received, merely trimmed.
    auto* call =
        withKey(new AppIconButton(AppGlyph::info, QString(),
                                  [this, phone] { openSupport(QUrl(u"tel:"_s + normalizePhoneNumber(phone))); }),
                u"tracking-support-call"_s);
    bindToolTip(call, u"اتصال بخدمة العملاء"_s, u"Call support"_s);
    auto* whatsApp = withKey(
        new AppIconButton(
            AppGlyph::document, QString(),
            [this, phone] {
                // The chat address is put together on the click, not when the card is built, so it
                // uses the country that resolveCountry gives at that moment.
                openSupport(QUrl(PublicSite::whatsAppChatBase() + formatWhatsAppPhone(phone, AppCurrency::resolveCountry().code)));
            },
            20, AppPalette::whatsAppGreen),
        u"tracking-support-whatsapp"_s);
    bindToolTip(whatsApp, u"مراسلة خدمة العملاء على واتساب"_s, u"Message support on WhatsApp"_s);
    Column{
        top, new ThemeDivider,
        Row{Flex{1, Column{bindText(new QLabel, u"خدمة العملاء"_s, u"Customer service"_s), phoneText}}, call, whatsApp}
            .spacing(AppSpace::s8)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(card);
    return withKey(card, u"tracking-company-header"_s);
}

// Colour, glyph and journey come from the status once, when the card is built. The title, subtitle
// and pills are created empty and kept in members, because refreshHero rewrites them with each
// change of language or history.
QWidget* TrackedShipmentView::buildHero() {
    const TrackingStatusPresentation look = TrackingStatusPresentation::of(shipment_.status);
    const quint32 colour = look.colour;
    auto* hero = new PaintedArea([colour](QPainter& p, const QRectF& box) {
        const bool rtl = p.device() && static_cast<QWidget*>(p.device())->layoutDirection() == Qt::RightToLeft;
        // The gradient runs from the leading top corner to the opposite bottom one, so it is
        // mirrored for right-to-left. Both stops are darkened, by 0.22 and 0.48, which helps white
        // text stand out on a light status colour.
        QLinearGradient gradient(rtl ? box.topRight() : box.topLeft(), rtl ? box.bottomLeft() : box.bottomRight());
        gradient.setColorAt(0, QColor::fromRgba(trackedDarker(colour, 0.22)));
        gradient.setColorAt(1, QColor::fromRgba(trackedDarker(colour, 0.48)));
        QPainterPath shape;
        shape.addRoundedRect(box, trackedHeroRadius, trackedHeroRadius);
        p.fillPath(shape, gradient);
    });
    hero->setObjectName(u"tracking-status-hero"_s);
    heroTitle_ = new ThemedText(
        u"tracking-hero-title"_s, [] { return AppType::pageTitle().withColor(AppPalette::white); }, 2);
    heroSubtitle_ = new ThemedText(
        u"tracking-hero-subtitle"_s,
        [] { return AppType::body().withColor(color_space::withOpacity(AppPalette::white, 0.86)); }, 3);
    destinationPill_ = trackedPill(u"tracking-hero-destination"_s);
    updatePill_ = trackedPill(u"tracking-hero-update"_s);
    auto* bubble = new TrackingIconBubble(look.glyph, AppPalette::white, trackedHeroBubble);
    auto* content =
        Column{
            Row{Align{Qt::AlignTop, bubble}, Flex{1, Column{heroTitle_, heroSubtitle_}.spacing(AppSpace::s4)}}.spacing(
                AppSpace::s12),
            Row{destinationPill_, updatePill_, Stretch{}}.spacing(AppSpace::s8)}
            .spacing(AppSpace::s16)
            .build();
    // A status without a journey step gets no marks, and the hero then ends with the pills.
    if (look.journeyStep)
        static_cast<QBoxLayout*>(content->layout())->addWidget(trackedJourney(*look.journeyStep, colour));
    Column{content}.padding(AppSpace::s20).attachTo(hero);
    return hero;
}

QWidget* TrackedShipmentView::buildRecipientDetails() {
    auto* rows = Column{}.spacing(AppSpace::s10).build();
    auto* box = static_cast<QBoxLayout*>(rows->layout());
    // The amount appears only when there is something to collect and the status has a place on the
    // journey. A zero amount, or a status without a step, leaves the row out.
    if (shipment_.amountToCollect > 0 && trackingJourneyStep(shipment_.status)) {
        // Only the label's wording depends on this: "paid" for delivered and partially delivered
        // shipments, "due" for the other statuses that reach this point.
        const bool paid =
            shipment_.status == ShipmentStatus::delivered || shipment_.status == ShipmentStatus::partialDelivered;
        auto* label = paid ? bindText(withKey(new QLabel, u"tracking-amount-label"_s), u"المبلغ المدفوع عند الاستلام"_s,
                                      u"Amount paid on delivery"_s)
                           : bindText(withKey(new QLabel, u"tracking-amount-label"_s), u"المبلغ المطلوب عند الاستلام"_s,
                                      u"Amount due on delivery"_s);
        QLabel* amount =
            plainLabel(AppCurrencyBuildContext().formatMoney(shipment_.amountToCollect), u"tracking-amount"_s);
        QFont large = amount->font();
        large.setPointSizeF(large.pointSizeF() * 1.5);
        large.setBold(true);
        amount->setFont(large);
        auto* tint = new FilledBox([] {
            return FilledBox::Look{color_space::withOpacity(AppPalette::emerald500, 0.10),
                                   color_space::withOpacity(AppPalette::emerald500, 0.28), 12};
        });
        Row{new TrackingIconBubble(AppGlyph::checkCircle, AppPalette::emerald500, 36), Flex{1, label}, amount}
            .spacing(AppSpace::s12)
            .padding(AppSpace::s12)
            .attachTo(tint);
        box->addWidget(withKey(tint, u"tracking-amount-row"_s));
    }
    box->addWidget(trackedDetailRow(AppGlyph::info, bilingual(u"المستلم"_s, u"Recipient"_s), shipment_.customerName,
                                    u"tracking-recipient"_s));
    const QString address = shipment_.customerAddress.trimmed();
    // A blank address drops the row even if a city is known; the city still appears in the hero's
    // destination pill.
    if (!address.isEmpty()) {
        const QString city = shipment_.customerCity;
        // The city is added only if it is not empty and differs from the address: "Cairo" with
        // city "Cairo" stays "Cairo", while "12 Nile St" with city "Giza" becomes both, joined by
        // an Arabic comma.
        const QString line = address != city && !city.isEmpty() ? address + u"، "_s + city : address;
        box->addWidget(
            trackedDetailRow(AppGlyph::inbox, bilingual(u"العنوان"_s, u"Address"_s), line, u"tracking-address"_s));
    }
    const QString courier = shipment_.courierName.value_or(QString()).trimmed();
    if (!courier.isEmpty())
        box->addWidget(
            trackedDetailRow(AppGlyph::truck, bilingual(u"المندوب"_s, u"Courier"_s), courier, u"tracking-courier"_s));
    auto* card = new AppSectionCard(rows);
    bindText(card, &AppSectionCard::setTitle, u"تفاصيل التسليم"_s, u"Delivery details"_s);
    return withKey(card, u"tracking-recipient-details"_s);
}

// Must be called only when both coordinates are set. The tiles are laid out by `stack`, while the
// pin and the map credit lie over them as free children that a resize filter keeps at full size.
QWidget* TrackedShipmentView::buildMap() {
    auto* map = new QWidget;
    map->setObjectName(u"tracking-destination-map"_s);
    map->setFixedHeight(trackedMapHeight);
    auto* tiles = new TarvoTileLayer;
    tiles->setView(*shipment_.customerLatitude, *shipment_.customerLongitude, trackedMapZoom);
    auto* pin = new PaintedArea([](QPainter& p, const QRectF& box) {
        // The point of the drop, not its middle, is at the centre of the box. The body rises 42
        // pixels from there, and the white hole sits at 42 × 0.62, about 26 pixels above the tip.
        const QPointF tip(box.center().x(), box.center().y());
        QPainterPath drop;
        drop.moveTo(tip);
        drop.cubicTo(tip + QPointF(-16, -18), tip + QPointF(-14, -trackedPinHeight),
                     tip + QPointF(0, -trackedPinHeight));
        drop.cubicTo(tip + QPointF(14, -trackedPinHeight), tip + QPointF(16, -18), tip);
        p.fillPath(drop, QColor::fromRgba(AppPalette::red500));
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(tip + QPointF(0, -trackedPinHeight * 0.62), 5, 5);
    });
    // The pin's widget covers the whole map, so without this it would take the mouse events meant
    // for what lies beneath.
    pin->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* stack = new FilledBox([] { return FilledBox::Look{AppPalette::mapLoadingGrey, 0, 14}; });
    Column{tiles}.attachTo(stack);
    // Made a child without joining the layout, which would otherwise place it below the tiles
    // instead of over them.
    pin->setParent(stack);
    auto* credit = new OsmAttribution(stack);
    Column{stack}.attachTo(map);
    // Keeps the two overlays the size of the map. It is a child of `stack`, as they are, so it is
    // deleted along with them and needs no other owner.
    struct Overlay : QObject {
        QWidget* pin;
        QWidget* credit;
        Overlay(QObject* parent, QWidget* pinWidget, QWidget* creditWidget)
            : QObject(parent), pin(pinWidget), credit(creditWidget) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Resize) {
                // By the time a resize event arrives the widget already has its new size, so it
                // can be read directly. Raising the pin first and the credit second leaves the
                // credit on top.
                const QSize size = static_cast<QWidget*>(watched)->size();
                pin->setGeometry(QRect(QPoint(), size));
                credit->setGeometry(QRect(QPoint(), size));
                pin->raise();
                credit->raise();
            }
            // Returning false lets the event continue to `stack`; otherwise it would not handle
            // its own resize.
            return false;
        }
    };
    stack->installEventFilter(new Overlay(stack, pin, credit));
    return map;
}

// Creates the placeholder bars, the message line and the timeline together in one card;
// showHistory then decides what each of them shows. It must therefore run before the history is
// watched.
QWidget* TrackedShipmentView::buildHistoryCard() {
    historyLoading_ = new PaintedArea(
        [](QPainter& p, const QRectF& box) {
            // The background's luminance is tested on each paint, so the bars take the right shade
            // for a light or dark theme whenever they are redrawn. Their widths step down from 100
            // to 85 to 70 percent.
            const bool dark = AppColors::luminance(AppColors::bg()) < 0.5;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(dark ? AppPalette::night750 : AppPalette::slate100));
            for (int i = 0; i < 3; ++i)
                p.drawRoundedRect(QRectF(box.left(), box.top() + i * (trackedHistoryBarHeight + AppSpace::s12),
                                         box.width() * (1 - i * 0.15), trackedHistoryBarHeight),
                                  6, 6);
        },
        QSize());
    historyLoading_->setObjectName(u"tracking-history-loading"_s);
    // Exactly the three bars and the two gaps between them, using the same constants as the
    // painting; change both together or the last bar is cut off.
    historyLoading_->setFixedHeight(3 * trackedHistoryBarHeight + 2 * AppSpace::s12);
    historyMessage_ = plainLabel(QString(), u"tracking-history-message"_s);
    historyMessage_->setWordWrap(true);
    timeline_ = withKey(new AppTimeline, u"tracking-history-timeline"_s);
    auto* card = new AppSectionCard(
        Column{bindText(new QLabel, u"الأحدث أولا"_s, u"Newest first"_s), historyLoading_, historyMessage_, timeline_}
            .spacing(AppSpace::s12)
            .build());
    bindText(card, &AppSectionCard::setTitle, u"سجل حركة الشحنة"_s, u"Shipment timeline"_s);
    return withKey(card, u"tracking-history"_s);
}

// Offers up to three tiles: changing the delivery and rating it depend on the status, while
// reporting a problem is there for each shipment.
QWidget* TrackedShipmentView::buildHelpActions() {
    const TrackingHelpOffer offer = TrackingHelpOffer::of(shipment_.status);
    auto* tiles = Column{}.spacing(AppSpace::s8).build();
    const auto addTile = [&](const QString& key, AppGlyph glyph, const TextSource& title, const TextSource& caption,
                             const QString& path, int portalTab = -1) {
        auto* tile = withKey(new AppButton(
                                 QString(),
                                 [this, path, portalTab] {
                                     // Inside a portal the tile switches to the given tab through
                                     // the callback. Without a callback, or with the default tab
                                     // of -1 as for the complaint tile, it opens the route
                                     // instead. The captures are copies because addTile's
                                     // reference arguments do not outlive the call.
                                     if (portalTab >= 0 && switchPortalTab_) return switchPortalTab_(portalTab);
                                     read(routerProvider)->push(path);
                                 },
                                 AppButtonVariant::tertiary),
                             key);
        tile->setExpand(true);
        tile->setIcon(glyphIcon(glyph));
        // Title and caption are joined inside a new TextSource, so both lines are fetched again in
        // the new language whenever the text is refreshed.
        bindText(tile, TextSource([title, caption] { return title() + u"\n"_s + caption(); }));
        static_cast<QBoxLayout*>(tiles->layout())->addWidget(tile);
    };
    if (offer.changeDelivery)
        addTile(u"tracking-help-change"_s, AppGlyph::refresh,
                bilingual(u"تغيير موعد أو عنوان التسليم"_s, u"Change delivery date or address"_s),
                bilingual(u"ابعت طلبك لشركة الشحن وهيكلموك."_s,
                          u"Send a request to the carrier and they will contact you."_s),
                customerPortalRoute(), 1);
    if (offer.rateDelivery)
        addTile(u"tracking-help-rate"_s, AppGlyph::checkCircle,
                bilingual(u"قيم تجربة التوصيل"_s, u"Rate the delivery"_s),
                bilingual(u"رأيك يساعد شركة الشحن على تحسين الخدمة."_s, u"Your feedback helps the carrier improve."_s),
                customerPortalRoute(), 2);
    addTile(u"tracking-help-complaint"_s, AppGlyph::warningTriangle,
            bilingual(u"الإبلاغ عن مشكلة"_s, u"Report a problem"_s),
            bilingual(u"تأخير، أو مشكلة في التحصيل، أو أي ملاحظة أخرى."_s,
                      u"A delay, a payment issue, or anything else."_s),
            complaintPortalRoute());
    auto* card = new AppSectionCard(tiles);
    bindText(card, &AppSectionCard::setTitle, u"تحتاج مساعدة في هذه الشحنة؟"_s, u"Need help with this shipment?"_s);
    return withKey(card, u"tracking-help"_s);
}

// Handles four states: loading, failed, empty and filled. The bars show only while there is
// neither a value nor an error.
void TrackedShipmentView::showHistory(const AsyncValue<QList<Json>>& history) {
    historyLoading_->setVisible(!history.hasValue() && !history.hasError());
    // An error wins over a value that may still be held: the list is emptied, so the timeline
    // clears, lastUpdate_ is unset and the hero falls back to the shipment date.
    history_ = history.hasValue() && !history.hasError() ? history.value() : QList<Json>();
    lastUpdate_ = lastUpdate(history_);
    if (history.hasError()) {
        historyMessage_->setText(friendlyErrorMessage(history.error()));
    } else if (history.hasValue() && history_.isEmpty()) {
        historyMessage_->setText(
            trText(u"لسه مفيش حركة على الشحنة دي."_s, u"No tracking events recorded for this shipment yet."_s));
    } else {
        historyMessage_->clear();
    }
    historyMessage_->setVisible(!historyMessage_->text().isEmpty());
    QList<AppTimelineEntry> entries;
    // Walks the list from its end, so the last entry comes out on top. The card's "Newest first"
    // caption holds only as long as the provider delivers the oldest entry first.
    for (auto entry = history_.crbegin(); entry != history_.crend(); ++entry) {
        // An entry without a readable status is kept with an empty one, so it still takes its
        // place and shows its time.
        const QString status = anyTextField(presentField(*entry, "status")).value_or(QString());
        entries.append({.title = ShipmentStatusLabel::forAnyValue(status),
                        .detail = std::nullopt,
                        .time = trackedEventTimeText(*entry),
                        .icon = std::nullopt,
                        .colour = shipmentStatusColor(status, themeInForce().scheme.primary),
                        .kind = std::nullopt});
    }
    timeline_->setEntries(entries);
    refreshHero();
}

void TrackedShipmentView::retranslateUi() {
    // Timeline labels and messages are plain strings, so they are rebuilt from the provider's
    // current state. The check also protects the history widgets, which are not created for an
    // unverified view.
    if (verified_) showHistory(read(shipmentHistoryProvider(ShipmentHistoryKey{shipment_.id, digits_})));
    refreshHero();
}

// Reads the presentation again because its title and subtitle are handed over as finished strings.
// Needs the widgets from buildHero.
void TrackedShipmentView::refreshHero() {
    const TrackingStatusPresentation look = TrackingStatusPresentation::of(shipment_.status);
    heroTitle_->setText(look.title);
    heroSubtitle_->setText(look.subtitle);
    destinationPill_->setText(trText(u"إلى"_s, u"To"_s) + u": "_s + shipment_.customerCity);
    // Shows the latest history time if there is one. Otherwise, which includes an unverified view
    // and a history that is loading, failed or empty, it shows the creation date under a different
    // caption.
    updatePill_->setText(lastUpdate_ ? trText(u"آخر تحديث"_s, u"Last update"_s) + u": "_s + formatDateTime(*lastUpdate_)
                                     : trText(u"تاريخ الشحنة"_s, u"Shipment date"_s) + u": "_s +
                                           formatDateTime(shipment_.createdAt));
}

// An invalid address is dropped silently; a valid one that cannot be opened is reported to the
// user.
void TrackedShipmentView::openSupport(const QUrl& address) {
    if (!address.isValid()) return;
    if (!openOutsideLink(address))
        AppSnackbars::error(this, trText(u"مقدرناش نفتح اللينك"_s, u"Could not open the link"_s));
}

}  // namespace tarvo
