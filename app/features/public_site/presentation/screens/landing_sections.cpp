/*
 * Builds the bands below the landing hero, one function per band, each returning a new widget for
 * the page to stack. The platform and tenant feature bands prepare lists of stories and share
 * landingStories() and landingStoryRow() to draw them, while landingCentred() caps and centres the
 * content of most bands. Nothing here keeps state or follows a resize: width and language are
 * taken at the call, so the caller has to build the bands again when either changes. Link targets
 * go out through the navigate callback.
 */
#include "features/public_site/presentation/screens/landing_sections.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/brand_logo.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/public_site/presentation/widgets/public_tracking_widget.h"
#include "features/public_site/presentation/widgets/shipping_calculator.h"
#include "features/public_site/presentation/widgets/curved_wave_view.h"
#include "features/public_site/presentation/widgets/tracking_icon_bubble.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/plain_label.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int landingWaveHeight = 72;
constexpr int landingWaveNarrowHeight = 46;
constexpr int landingBandMaxWidth = 1180;
constexpr int landingPillarsMaxWidth = 1120;
// The portal tile stops at this width. Three tiles of 372 take 1116 of the band's 1180 pixels and
// leave 64 for the two gaps.
constexpr int landingTileMaxWidth = 372;
constexpr int landingStoryStackWidth = 820;
constexpr int landingProofRowWidth = 760;
constexpr int landingStoryGap = 36;
constexpr qreal landingVisualRatio = 1.18;
constexpr int landingBadgeSize = 56;
constexpr int landingFooterLogo = 28;

// The content of one story card, filled in by the two feature bands with texts already chosen for
// the current language.
struct LandingStory {
    // The bare file name; landingAsset() adds the folder and the extension.
    const char* asset;
    QString kicker;
    QString headline;
    QString body;
    QStringList chips;
    // When true, the picture comes before the copy in the wide form. The lists alternate it so
    // that pictures change sides down the page; the stacked form ignores it.
    bool mirrored;
};

// The name must be plain Latin-1, as it is converted from a char string.
QString landingAsset(const char* name) { return u":/assets/illustrations/"_s + QString::fromLatin1(name) + u".webp"_s; }

// The style is a function, so the text can ask the theme for its font and colour again instead of
// keeping those of the moment it was built. Callers pass an empty key for texts that need no name
// of their own.
ThemedText* landingText(const QString& key, const QString& text, std::function<TextStyle()> style, int lines) {
    auto* shown = new ThemedText(key, std::move(style), lines);
    shown->setText(text);
    return shown;
}

// Sets the maximum width on the content itself but returns a new wrapper, and it is the wrapper
// that callers must place and name. With 1552 pixels inside the padding and a limit of 1180, 372
// are left over, 186 on each side.
QWidget* landingCentred(QWidget* content, int maxWidth) {
    content->setMaximumWidth(maxWidth);
    // Stretches on both sides let the content grow to its widest, then centre it.
    return Row{Stretch{1}, Flex{1000, content}, Stretch{1}}.padding(AppSpace::s24, AppSpace::s40).build();
}

// The fill and the border are the same primary colour at 8 and 24 percent, read when the look
// callback runs.
QWidget* landingChip(const QString& text) {
    auto* chip = new FilledBox([] {
        return FilledBox::Look{color_space::withOpacity(themeInForce().scheme.primary, 0.08),
                               color_space::withOpacity(themeInForce().scheme.primary, 0.24), 12};
    });
    Row{plainLabel(text, QString())}.padding(AppSpace::s10, AppSpace::s4).attachTo(chip);
    return chip;
}

// Makes one story card, stacked below 820 pixels and side by side from there on. `width` is the
// width the band expects to have, not one measured from the card, which is not laid out yet.
// `index` counts from 0, while the keys count from 1.
QWidget* landingStoryRow(const LandingStory& story, int index, int width) {
    const QImage picture(landingAsset(story.asset));
    auto* visual = new PaintedArea([picture](QPainter& p, const QRectF& box) {
        QLinearGradient panel(box.topLeft(), box.bottomRight());
        panel.setColorAt(0, QColor::fromRgba(color_space::withOpacity(themeInForce().scheme.primary, 0.10)));
        panel.setColorAt(1, QColor::fromRgba(color_space::withOpacity(themeInForce().scheme.primary, 0.02)));
        QPainterPath shape;
        shape.addRoundedRect(box, 18, 18);
        p.fillPath(shape, panel);
        // The tinted panel is already painted at this point, so a picture that fails to load
        // leaves an empty panel and not a hole in the card.
        if (picture.isNull()) return;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Scaling into 92 percent of the box keeps at least 4 percent free on each side, so the
        // picture stays off the panel's edge.
        const QSizeF size = QSizeF(picture.size()).scaled(box.size() * 0.92, Qt::KeepAspectRatio);
        p.drawImage(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), picture);
    });
    visual->setObjectName(u"landing-story-visual-"_s + QString::number(index + 1));
    const bool narrow = width < landingStoryStackWidth;
    // Estimates the picture's share of the card: 9 of 20 parts, matching the 9 and 11 in the rows
    // below. The product comes before the division because 9 / 20 in whole numbers is 0. Padding
    // is not taken off, which only alters the panel's shape, as the picture keeps its own ratio.
    const int visualWidth = narrow ? std::min(width, 520) : (width - landingStoryGap) * 9 / 20;
    // At a width of 1180 the share is 514 pixels and the height 436. When stacked at 600 the width
    // is held to 520 and the height is 441.
    visual->setFixedHeight(qRound(visualWidth / landingVisualRatio));
    auto* chips = Wrap{}.spacing(AppSpace::s6).build();
    // The number of chips differs from story to story, so they are added to the finished layout
    // one at a time.
    for (const QString& chip : story.chips) chips->layout()->addWidget(landingChip(chip));
    auto* copy = Column{landingText(
                            u"landing-story-kicker-"_s + QString::number(index + 1), story.kicker,
                            [] { return AppType::label().withColor(themeInForce().scheme.primary); }, 2),
                        landingText(
                            QString(), story.headline, [] { return AppType::sectionTitle(); }, 3),
                        landingText(
                            QString(), story.body, [] { return AppType::body(); }, 6),
                        chips}
                     .spacing(AppSpace::s12)
                     .build();
    auto* card = withKey(new CardFrame, u"landing-story-"_s + QString::number(index + 1));
    // Both side-by-side forms follow the reading direction: a mirrored story has its picture at
    // the reading start, the others at the reading end.
    if (narrow)
        Column{visual, copy}.spacing(AppSpace::s20).padding(AppSpace::s20).attachTo(card);
    else if (story.mirrored)
        Row{Flex{9, visual}, Flex{11, copy}}.spacing(landingStoryGap).padding(AppSpace::s24).attachTo(card);
    else
        Row{Flex{11, copy}, Flex{9, visual}}.spacing(landingStoryGap).padding(AppSpace::s24).attachTo(card);
    return card;
}

// Keeps the order of the list, which also sets the numbers in the cards' keys. `width` is passed
// on unchanged, so the caller must already have limited it to the band's maximum.
QWidget* landingStories(const QList<LandingStory>& stories, int width) {
    auto* column = Column{}.spacing(AppSpace::s20).build();
    for (int i = 0; i < stories.size(); ++i) column->layout()->addWidget(landingStoryRow(stories.at(i), i, width));
    return column;
}

// Picks a whole list by the language at the time of the call. The two lists need not be equally
// long.
QStringList landingChips(QStringList ar, QStringList en) { return AppLocaleRegistry::isEn() ? en : ar; }

}  // namespace

// The view is given only its height, 46 pixels on a narrow page and 72 otherwise, and takes its
// width from the layout it is put in.
QWidget* landingWave(bool narrow) {
    auto* wave = new CurvedWaveView;
    wave->setFixedHeight(narrow ? landingWaveNarrowHeight : landingWaveHeight);
    return wave;
}

// Shows the three service pillars on a full-width coloured band. The band itself has no width
// limit; only the row inside it is held to 1120 pixels.
QWidget* landingPillars() {
    struct Pillar {
        AppGlyph glyph;
        quint32 accent;
        QString title;
        QString line;
    };
    const Pillar pillars[] = {
        {AppGlyph::document, AppPalette::blue600, trText(u"الاستلام والفرز"_s, u"Intake & Hub Sorting"_s),
         trText(u"طباعة البوالص ومسح الباركود وتحويل الشحنات بين الفروع على طول"_s,
                u"Instant AWB generation, barcode scanning, and multi-hub routing"_s)},
        {AppGlyph::truck, AppPalette::orange500, trText(u"التوزيع والتتبع"_s, u"Dispatch & Live Tracking"_s),
         trText(u"وزع الشحنات على المناديب وتابع كل شحنة أول بأول"_s,
                u"Automated courier manifests, live route visibility, and digital POD"_s)},
        {AppGlyph::checkCircle, AppPalette::emerald500, trText(u"التحصيل والتسوية"_s, u"COD & Settlements"_s),
         trText(u"تقفيل عهدة المناديب وحسابات التجار بأكتر من عملة، وبالمظبوط"_s,
                u"Audit-grade courier cash custody and multi-currency merchant payouts"_s)},
    };
    auto* row = Wrap{}.spacing(AppSpace::s24, AppSpace::s24).build();
    int index = 0;
    for (const Pillar& pillar : pillars) {
        auto* badge = withKey(
            Column{Align{Qt::AlignHCenter, new TrackingIconBubble(pillar.glyph, pillar.accent, landingBadgeSize)},
                   landingText(
                       QString(), pillar.title, [] { return AppType::cardTitle(); }, 2),
                   landingText(
                       QString(), pillar.line, [] { return AppType::secondary(); }, 3)}
                .spacing(AppSpace::s8)
                .build(),
            u"landing-pillar-"_s + QString::number(++index));
        // One fixed width keeps the columns even whatever the length of their texts. Three take
        // 1020 of the 1120 pixels, which leaves 100 for the two gaps.
        badge->setFixedWidth(340);
        row->layout()->addWidget(badge);
    }
    // The colour below the wave, so the hero flows into the band.
    auto* band = withKey(new FilledBox([] {
                             // The dark or light colour is picked when the callback runs. The
                             // zeros mean a fully transparent border and square corners, so the
                             // band meets the wave without a line between them.
                             return FilledBox::Look{CurvedWaveView::coloursFor(themeInForce().isDark()).wave, 0, 0};
                         }),
                         u"landing-pillars"_s);
    Column{landingCentred(row, landingPillarsMaxWidth)}.attachTo(band);
    return band;
}

// Puts tracking, the price calculator and the portal card under one heading. The first two are
// complete widgets of their own; the portal card is put together here, and only its button uses
// `navigate`.
QWidget* landingPublicTools(const LandingNavigate& navigate) {
    // The handler takes a copy of `navigate`, since the button lives on after the caller's object
    // is gone.
    auto* open = withKey(new AppButton(
                             trText(u"دخول البوابة"_s, u"Open Portal"_s), [navigate] { navigate(customerPortalRoute()); },
                             AppButtonVariant::secondary),
                         u"landing-open-portal"_s);
    open->setExpand(true);
    auto* portalCard = new CardFrame;
    // The stretch before the button takes up spare height, so the button stays at the bottom of
    // the card when the card is taller than its text.
    Column{
        new TrackingIconBubble(
            AppGlyph::info, [] { return themeInForce().scheme.primary; }, 44),
        landingText(
            QString(), trText(u"بوابة العميل"_s, u"Customer Portal"_s), [] { return AppType::cardTitle(); }, 2),
        landingText(
            QString(),
            trText(
                u"غير ميعاد أو عنوان التسليم، تابع المرتجعات، قدم شكوى، وقيم الخدمة."_s,
                u"Reschedule deliveries, update drop-off addresses, track returns, submit support tickets, and rate delivery service."_s),
            [] { return AppType::secondary(); }, 5),
        Stretch{}, open}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s20)
        .attachTo(portalCard);
    // The key names the column around the card, and the width limits are set on that column as
    // well, so the card simply follows it.
    auto* portal = withKey(Column{portalCard}.build(), u"landing-customer-portal"_s);
    portal->setMaximumWidth(landingTileMaxWidth);
    for (QWidget* tile : {static_cast<QWidget*>(portal)}) tile->setMinimumWidth(300);
    auto* tracking = new PublicTrackingWidget;
    auto* calculator = new ShippingCalculator;
    // The same lower limit of 300 as the portal tile, so that tiles are not squeezed below it to
    // share a line.
    tracking->setMinimumWidth(300);
    calculator->setMinimumWidth(300);
    auto* tiles = Wrap{tracking, calculator, portal}.spacing(AppSpace::s20).build();
    auto* content =
        Column{landingText(
                   u"landing-tools-heading"_s, trText(u"الخدمات الفورية"_s, u"Self-Service Logistics Tools"_s),
                   [] { return AppType::pageTitle(); }, 2),
               tiles}
            .spacing(AppSpace::s24)
            .build();
    return withKey(landingCentred(content, landingBandMaxWidth), u"landing-public-tools"_s);
}

// Builds the platform's feature band: a heading, four stories in the order a parcel passes through
// the work, and a dark strip of three proofs. `width` is the page width; it decides the form of
// the proof strip directly and that of the story cards after being limited.
QWidget* landingPlatformFeatureBand(int width) {
    const QList<LandingStory> stories = {
        {"03_Warehouse_and_Movement_Management",
         trText(u"01  الاستلام والمخازن"_s, u"01  First-Mile & Warehouse Hubs"_s),
         trText(u"كل شحنة متسجلة بمكانها وحالتها من أول ما تتستلم."_s,
                u"Every parcel enters the network with verified hub location and status."_s),
         trText(
             u"الاستلام والفرز بالباركود وحركة المخزن وتجهيز التوزيع، كله في سيستم واحد من غير شيتات يدوي."_s,
             u"Manage merchant pickups, barcode sorting, inventory movement, and linehaul staging from a single system of record."_s),
         landingChips({u"استلام"_s, u"فرز"_s, u"مخازن"_s}, {u"First-Mile"_s, u"Hub Sorting"_s, u"Fulfillment"_s}),
         false},
        {"05_Live_Shipment_Tracking",
         trText(u"02  التوزيع ومتابعة المناديب"_s, u"02  Fleet Dispatch & Live Tracking"_s),
         trText(u"تعرف الشحنة فين وعدت بإيه، أول بأول."_s,
                u"Real-time visibility into courier routes and shipment milestones."_s),
         trText(
             u"وزع خطوط السير على المناديب، وتابع التوصيل، وخد صورة أو توقيع التسليم، وحل المشاكل من نفس المكان."_s,
             u"Assign courier manifests, monitor route execution, capture digital POD, and handle delivery exceptions seamlessly."_s),
         landingChips({u"مناديب"_s, u"تتبع أول بأول"_s, u"إثبات تسليم"_s},
                      {u"Fleet Routes"_s, u"Live Telemetry"_s, u"Digital POD"_s}),
         true},
        {"06_Collections_and_Settlements",
         trText(u"03  التحصيل والحسابات"_s, u"03  Multi-Currency COD & Settlements"_s),
         trText(u"حسابات مظبوطة على كل شحنة، من غير فلوس تضيع."_s,
                u"Audit-ready cash custody linked directly to every waybill."_s),
         trText(
             u"عهدة المناديب والتحصيل ومستحقات التجار والفواتير بأكتر من عملة، بتتحدث لوحدها مع كل تسليم."_s,
             u"Courier COD custody, shipping fees, merchant payouts, and multi-currency invoices reconcile automatically with delivery status."_s),
         landingChips({u"التحصيل"_s, u"العهدة"_s, u"التسويات"_s},
                      {u"COD Custody"_s, u"Merchant Payouts"_s, u"Multi-Currency"_s}),
         false},
        {"08_Inter_Company_Integration",
         trText(u"04  شركاء الشحن والتقارير"_s, u"04  Partner Network & Executive Analytics"_s),
         trText(u"شغل واحد بين الفروع والدول وشركاء التوصيل."_s,
                u"One connected operating network across regions and partner carriers."_s),
         trText(
             u"تحويل الشحنات بين شركات الشحن، وربط المتاجر بـ API، وتقارير تشغيل وحسابات توريك الصورة كلها."_s,
             u"Inter-carrier shipment delegation, merchant API integrations, and real-time operational and financial reporting."_s),
         landingChips({u"شركاء شحن"_s, u"ربط API"_s, u"تقارير"_s},
                      {u"Partner 3PL"_s, u"REST APIs"_s, u"BI Analytics"_s}),
         true},
    };
    struct Proof {
        AppGlyph glyph;
        QString label;
    };
    const Proof proofs[] = {
        {AppGlyph::inbox, trText(u"شعار ورابط خاص لكل شركة"_s, u"White-Label Multi-Tenant Portals"_s)},
        {AppGlyph::refresh,
         trText(u"أكتر من دولة وأكتر من عملة، وتقارير مالية"_s, u"Multi-Country & Multi-Currency Finance"_s)},
        {AppGlyph::checkCircle, trText(u"بيانات كل شركة محمية ومفصولة"_s, u"Strict Tenant & Role Isolation"_s)},
    };
    // Uses the page width, not the strip's own, so the strip can still be padded narrower than 760
    // when it first becomes a row.
    const bool proofRow = width >= landingProofRowWidth;
    auto* items = (proofRow ? Row{}.spacing(AppSpace::s10) : Row{}.spacing(AppSpace::s10)).build();
    // The items are built as a row and then turned. Below 760 pixels the same layout runs from top
    // to bottom, so the loop that fills it needs no second form.
    static_cast<QBoxLayout*>(items->layout())
        ->setDirection(proofRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    int index = 0;
    for (const Proof& proof : proofs) {
        auto* label = plainLabel(proof.label, u"landing-proof-"_s + QString::number(++index));
        label->setWordWrap(true);
        // White is fixed, not taken from the theme, because the strip behind it is the same dark
        // colour in both themes.
        label->setStyleSheet(u"color: "_s + cssColor(AppPalette::white));
        // An equal stretch of 1 gives the three proofs equal shares of the row even though their
        // texts differ in length.
        static_cast<QBoxLayout*>(items->layout())
            ->addWidget(Row{new TrackingIconBubble(proof.glyph, AppPalette::white, 40), Flex{1, label}}
                            .spacing(AppSpace::s12)
                            .build(),
                        1);
    }
    auto* strip = withKey(new FilledBox([] {
                              return FilledBox::Look{AppPalette::night900, 0, 20};
                          }),
                          u"landing-proof-strip"_s);
    Column{items}.padding(AppSpace::s20).attachTo(strip);
    // The strip is placed in the same column as the stories, so it shares their width limit and
    // centring.
    auto* content =
        Column{
            landingText(
                u"landing-story-header-kicker"_s, trText(u"دورة شغل كاملة"_s, u"UNIFIED 3PL WORKFLOW"_s),
                [] { return AppType::label().withColor(themeInForce().scheme.primary); }, 1),
            landingText(
                u"landing-story-header-headline"_s,
                trText(u"كل خطوة بتسلم اللي بعدها."_s, u"Every operational stage feeds the next seamlessly."_s),
                [] { return AppType::pageTitle(); }, 3),
            landingText(
                QString(),
                trText(
                    u"ترفو معمولة عشان تربط شغل شركة الشحن كله. فريق المخزن والمناديب والحسابات والتجار شايفين نفس الأرقام، من الاستلام لحد التسوية."_s,
                    u"Tarvo is engineered as a single end-to-end operating system — aligning hub teams, couriers, finance, and merchants on one source of truth from pickup to settlement."_s),
                [] { return AppType::body(); }, 5),
            landingStories(stories, std::min(width, landingBandMaxWidth)), strip}
            .spacing(AppSpace::s20)
            .build();
    // The key goes on the centred wrapper, so finding it gives the whole band including its
    // padding.
    return withKey(landingCentred(content, landingBandMaxWidth), u"landing-feature-band"_s);
}

// Returns the body of the tenant's support story. Phone and email are both optional, and the phone
// comes first when both are given.
QString landingTenantContactLine(const QString& supportPhone, const QString& supportEmail) {
    QStringList contacts;
    // Trimming comes before the test, so a value made only of spaces counts as missing and leaves
    // no stray bullet in the line.
    for (const QString& contact : {supportPhone.trimmed(), supportEmail.trimmed()})
        if (!contact.isEmpty()) contacts.append(contact);
    // With neither contact, the sentence points to the customer portal alone and does not announce
    // an empty list.
    if (contacts.isEmpty())
        return trText(
            u"تابع المرتجع أو اطلب تعديل من بوابة العملاء، وكله متسجل على الشحنة."_s,
            u"Follow up on returns or submit delivery requests from the customer portal with full waybill traceability."_s);
    // The bullet appears only between two entries: a phone alone is shown as it is, and a phone
    // with an email becomes one string with a bullet in the middle.
    const QString joined = contacts.join(u" • "_s);
    return trText(u"للتواصل المباشر: "_s + joined + u". أو تابع طلبك من بوابة العملاء."_s,
                  u"Direct support: "_s + joined + u" — or use the Customer Portal to manage your request."_s);
}

// The tenant's counterpart of landingPlatformFeatureBand(): three stories written for people
// awaiting a parcel, with no proof strip. The brand name is put into the texts as given, so the
// caller should trim it first, as LandingPage does.
QWidget* landingTenantFeatureBand(const QString& brandName, const QString& supportPhone, const QString& supportEmail,
                                  int width) {
    const QList<LandingStory> stories = {
        {"05_Live_Shipment_Tracking", trText(u"تتبع مباشر"_s, u"Live Tracking"_s),
         trText(u"تابع شحنتك أول بأول من غير ما تتصل."_s,
                u"Know your shipment status instantly without phone calls."_s),
         trText(
             u"اكتب رقم الشحنة وشوف آخر حالة ليها وتحركاتها على بوابة "_s + brandName + u"."_s,
             u"Enter your tracking number to view verified status updates through the "_s + brandName + u" portal."_s),
         landingChips({u"تتبع"_s, u"حالة الشحنة"_s, u"تحديثات"_s},
                      {u"Live Tracking"_s, u"Waybill Status"_s, u"Updates"_s}),
         false},
        {"04_Distribution_and_Couriers", trText(u"توصيل منظم"_s, u"Structured Delivery"_s),
         trText(u"خطوات واضحة من الاستلام لحد التسليم."_s, u"A clear operational journey from pickup to doorstep."_s),
         trText(u"شحنتك بتتستلم وتتفرز وتتوزع وتتسلم في خطوات واضحة، وانت شايف كل خطوة."_s,
                u"Standardized intake, sorting, route dispatch, and proof of delivery keep every order accountable."_s),
         landingChips({u"استلام"_s, u"توزيع"_s, u"تسليم"_s}, {u"Intake"_s, u"Dispatch"_s, u"Delivery"_s}), true},
        {"07_Returns_Flow", trText(u"المرتجعات والدعم"_s, u"Returns & Support"_s),
         trText(u"كل طلب أو مرتجع متسجل على رقم الشحنة."_s,
                u"Every service request and return stays linked to your waybill."_s),
         landingTenantContactLine(supportPhone, supportEmail),
         landingChips({u"مرتجعات"_s, u"طلبات"_s, u"دعم"_s}, {u"Returns"_s, u"Service Requests"_s, u"Support"_s}),
         false},
    };
    // The width is limited before it reaches the stories because the picture heights are worked
    // out from it. A page of 1600 pixels would otherwise give pictures 596 high, where the limit
    // of 1180 gives 436.
    auto* content =
        Column{landingText(
                   u"landing-tenant-kicker"_s, trText(u"خدمات "_s + brandName, brandName + u" Logistics Services"_s),
                   [] { return AppType::label().withColor(themeInForce().scheme.primary); }, 1),
               landingText(
                   QString(),
                   trText(u"كل خدمات الشحن والتتبع وخدمة العملاء في مكان واحد."_s,
                          u"Everything you need to track and manage your shipment in one place."_s),
                   [] { return AppType::pageTitle(); }, 3),
               landingStories(stories, std::min(width, landingBandMaxWidth))}
            .spacing(AppSpace::s20)
            .build();
    return withKey(landingCentred(content, landingBandMaxWidth), u"landing-tenant-feature-band"_s);
}

// Builds the closing band with a line of text at the start and three links at the end. An empty
// brand name selects the platform's form; no separate tenant flag is passed.
QWidget* landingFooter(const QString& brandName, const LandingNavigate& navigate) {
    // This helper is used only during the call, so it may hold `navigate` by reference. The click
    // handlers live as long as their buttons and therefore copy both `navigate` and the path.
    const auto link = [&navigate](const QString& key, const QString& ar, const QString& en, const QString& path) {
        auto* button = withKey(new AppButton(
                                   trText(ar, en), [navigate, path] { navigate(path); }, AppButtonVariant::tertiary),
                               key);
        return button;
    };
    auto* line = plainLabel(
        brandName.isEmpty() ? trText(u"ترفو rorozid | Tarvo Zazudiz  •  منصة إدارة شركات الشحن"_s,
                                     u"Tarvo Zazudiz  •  Enterprise Shipping & 3PL Management Platform"_s)
                            : brandName + trText(u"  •  بوابة الشحن والتتبع"_s, u"  •  Shipping & Tracking Portal"_s),
        u"landing-footer-line"_s);
    // A fixed light colour, because the footer is dark in both themes and a theme text colour
    // could vanish on it.
    line->setStyleSheet(u"color: "_s + cssColor(AppPalette::slate200));
    line->setWordWrap(true);
    // The logo belongs to the platform, so it is shown only without a brand name. With one, the
    // line has the row to itself.
    QWidget* start = brandName.isEmpty()
                         ? Row{withKey(new BrandLogo(landingFooterLogo), u"landing-footer-logo"_s), Flex{1, line}}
                               .spacing(AppSpace::s10)
                               .build()
                         : Row{Flex{1, line}}.build();
    auto* links = Row{link(u"landing-footer-apps"_s, u"تطبيقات الجوال"_s, u"Mobile Apps"_s, appsRoute()),
                      link(u"landing-footer-privacy"_s, u"الخصوصية"_s, u"Privacy"_s, privacyRoute()),
                      link(u"landing-footer-terms"_s, u"الشروط"_s, u"Terms"_s, termsRoute())}
                      .spacing(AppSpace::s8)
                      .build();
    // The text and the links are two separate items, so when the page is too narrow for both the
    // links move below the text as one group.
    auto* content = Wrap{start, links}.spacing(AppSpace::s24, AppSpace::s12).build();
    content->setMaximumWidth(landingBandMaxWidth);
    auto* band = withKey(new FilledBox([] {
                             return FilledBox::Look{AppPalette::night900, AppPalette::night700, 0};
                         }),
                         u"landing-footer"_s);
    // Centres the content as landingCentred() does, but attaches the row to the band itself and
    // uses less vertical padding. The dark fill thus reaches both page edges while the content
    // stops at 1180 pixels.
    Row{Stretch{1}, Flex{1000, content}, Stretch{1}}.padding(AppSpace::s24, AppSpace::s32).attachTo(band);
    return band;
}

}  // namespace tarvo
