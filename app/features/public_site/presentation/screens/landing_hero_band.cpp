/*
 * Builds the landing hero: a column of copy with two buttons and four pills, next to a picture
 * that carries two chips. The constructor makes the whole tree once, with buildCopy() supplying
 * the column, and resizeEvent() later changes only its direction, spacing and font sizes. The
 * picture and chips belong to no layout: placeIllustration() sets their geometry whenever the
 * animation value changes, the band is shown or it is resized. showEvent() decides whether to
 * start the float or hold it still, using the flag shared through floated_, and floatOffset()
 * turns the animation's 0 to 1 into pixels.
 */
#include "features/public_site/presentation/screens/landing_hero_band.h"

#include "core/animations/app_motion.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/plain_label.h"

#include <QtCore/QVariantAnimation>
#include <QtCore/QtMath>
#include <QtGui/QPainter>
#include <QtGui/QRadialGradient>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int heroMaxWidth = 1240;
// This width and heroFloatWidth are compared with the band's own width. LandingPage lists the same
// two numbers among the steps at which it rebuilds, so the values belong together.
constexpr int heroSideBySideWidth = 980;
constexpr int heroFloatWidth = 600;
constexpr int heroGap = 56;
constexpr int heroIllustrationMax = 610;
constexpr int heroIllustrationNarrowMax = 520;
constexpr int heroButtonHeight = 52;
constexpr qreal heroHeadlineSize = 48;
constexpr qreal heroHeadlineNarrowSize = 34;

// The colour comes as a function, so the look callback asks for it each time it runs and a theme
// colour is not frozen at build time. The key goes on the label, not on the box around it.
QWidget* heroPill(const QString& key, const QString& text, std::function<quint32()> colour) {
    auto* label = plainLabel(text, key);
    auto* pill = new FilledBox([colour] {
        return FilledBox::Look{color_space::withOpacity(colour(), 0.10), color_space::withOpacity(colour(), 0.28), 14};
    });
    Row{label}.padding(AppSpace::s12, AppSpace::s6).attachTo(pill);
    return pill;
}

// As in heroPill(), the key is on the inner label. placeIllustration() depends on that: it tells
// the two chips apart by looking for the flow key among a chip's descendants.
QWidget* heroSignalChip(const QString& key, const QString& text, AppGlyph glyph) {
    auto* chip = new FilledBox([] { return FilledBox::Look{themeInForce().scheme.surface, AppPalette::slate200, 14}; });
    auto* icon = new PaintedArea(
        [glyph](QPainter& p, const QRectF& box) {
            p.drawPixmap(box.toRect(), glyphIcon(glyph).pixmap(box.size().toSize()));
        },
        QSize(18, 18));
    Row{icon, plainLabel(text, key)}.spacing(AppSpace::s6).padding(AppSpace::s12, AppSpace::s8).attachTo(chip);
    // No layout sizes the chip, so it must take its own size here; placeIllustration() later reads
    // its width and height to place it against the far edges.
    chip->adjustSize();
    return chip;
}

}  // namespace

// `floated` must not be null, because showEvent() dereferences it. `navigate` is not kept as a
// member: buildCopy() copies it into the click handlers.
LandingHeroBand::LandingHeroBand(QString brandName, bool tenant, std::function<void(const QString&)> navigate,
                                 std::shared_ptr<bool> floated, QWidget* parent)
    : View(parent), brandName_(std::move(brandName)), tenant_(tenant), floated_(std::move(floated)) {
    setObjectName(u"landing-hero-band"_s);
    controller_ = new QVariantAnimation(this);
    controller_->setStartValue(0.0);
    controller_->setEndValue(1.0);
    controller_->setDuration(floatDurationMs);
    // placeIllustration() uses illustrationFrame_ and illustration_, which are assigned only
    // further down, so nothing may change the animation's value before both exist.
    connect(controller_, &QVariantAnimation::valueChanged, this, [this] { placeIllustration(); });

    const QString asset = tenant_ ? u":/assets/illustrations/05_Live_Shipment_Tracking.webp"_s
                                  : u":/assets/illustrations/01_Landing_Hero_Full_Shipping_System.webp"_s;
    // The picture is loaded once here and captured by the paint callback, so a repaint during the
    // float does not read the file again.
    const QImage picture(asset);
    // The frame sits in the layout and paints the glow, so the glow stays still while the picture
    // inside it moves.
    illustrationFrame_ = new PaintedArea([](QPainter& p, const QRectF& box) {
        QRadialGradient glow(box.center(), box.width() / 2);
        glow.setColorAt(0, QColor::fromRgba(color_space::withOpacity(themeInForce().scheme.primary, 0.22)));
        glow.setColorAt(1, Qt::transparent);
        p.fillRect(box, glow);
    });
    illustrationFrame_->setMinimumHeight(280);
    illustration_ = new PaintedArea([picture](QPainter& p, const QRectF& box) {
        if (picture.isNull()) return;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Fits the picture whole into the box and centres it: a 1200 by 600 picture in a 610 by
        // 400 box is drawn 610 by 305, with 47.5 pixels free above and below.
        const QSizeF size = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), picture);
    });
    illustration_->setObjectName(u"landing-hero-illustration"_s);
    illustration_->setParent(illustrationFrame_);
    auto* flow =
        heroSignalChip(u"landing-hero-chip-flow"_s, trText(u"تشغيل مترابط"_s, u"Unified 3PL Flow"_s), AppGlyph::truck);
    auto* sla =
        heroSignalChip(u"landing-hero-chip-sla"_s, trText(u"تحديث فوري"_s, u"Real-Time SLA"_s), AppGlyph::refresh);
    // As children of the picture, the chips move with it and their positions are relative to its
    // corner.
    flow->setParent(illustration_);
    sla->setParent(illustration_);

    // The shares of 11 and 10 apply while the row runs sideways: at the full 1240 pixels the gap
    // leaves 1184, about 620 for the copy and 564 for the picture.
    content_ = Row{Flex{11, buildCopy(navigate)}, Flex{10, illustrationFrame_}}.spacing(heroGap).build();
    content_->setMaximumWidth(heroMaxWidth);
    Row{Stretch{1}, Flex{1000, content_}, Stretch{1}}.padding(AppSpace::s24, AppSpace::s48).attachTo(this);
}

QWidget* LandingHeroBand::buildCopy(const std::function<void(const QString&)>& navigate) {
    const QString eyebrow =
        tenant_ ? trText(u"بوابة %1 للشحن والتتبع"_s, u"%1 Shipping & Tracking Portal"_s).arg(brandName_)
                : trText(u"نظام تشغيل شركات الشحن في الشرق الأوسط والعالم"_s,
                         u"Multi-Country 3PL & Last-Mile Operating System"_s);
    auto* eyebrowPill = heroPill(u"landing-hero-eyebrow"_s, eyebrow, [] { return themeInForce().scheme.primary; });

    const QString lead = tenant_ ? trText(u"تابع شحنتك أول بأول مع "_s, u"Track your shipment live with "_s)
                                 : trText(u"شغل الشحنات والمناديب والحسابات من "_s,
                                          u"Command your shipments, fleet, and settlements on "_s);
    const QString name = tenant_ ? brandName_ : trText(u"ترفو"_s, u"Tarvo"_s);
    // The lead and the name are separate labels because the name has its own colour. Their keys
    // are also how resizeEvent() finds them, so both places must use the same strings.
    QLabel* headline = plainLabel(lead, u"landing-hero-headline"_s);
    QLabel* headlineName = plainLabel(name, u"landing-hero-headline-name"_s);
    headline->setWordWrap(true);
    // This colour is written into the style sheet when the band is built, unlike the pill colours,
    // which are asked for through callbacks.
    const quint32 accent = tenant_ ? themeInForce().scheme.primary : AppPalette::landingAccentOrange;
    headlineName->setStyleSheet(u"color: "_s + cssColor(accent));
    QFont big = headline->font();
    // Starts at the wide size; resizeEvent() sets 34 instead when the band is under 600 pixels.
    big.setPixelSize(qRound(heroHeadlineSize));
    big.setBold(true);
    headline->setFont(big);
    headlineName->setFont(big);

    // Chosen by whether there is a name, not by tenant_, since the tenant text is put together
    // around the name.
    const QString body =
        !brandName_.isEmpty()
            ? trText(
                  u"تابع شحنتك، واحسب سعر الشحن، واطلب أي تغيير في التوصيل من بوابة عملاء "_s + brandName_ + u"."_s,
                  u"Track live shipment milestones, calculate instant shipping rates, and manage delivery requests through the "_s +
                      brandName_ + u" customer portal."_s)
            : trText(
                  u"منصة واحدة لشركات الشحن بكل فروعها، في مصر وبره مصر. بتربط الاستلام والمخازن والتوزيع والتحصيل والمرتجعات والتقارير في دورة شغل واحدة."_s,
                  u"An enterprise multi-tenant 3PL platform built for regional and international carriers — connecting intake, warehouse hubs, fleet dispatch, multi-currency COD, and returns in one workflow."_s);
    auto* bodyText = new ThemedText(
        u"landing-hero-body"_s, [] { return AppType::body(); }, 6);
    bodyText->setText(body);

    // The helper holds `navigate` by reference, but each click handler copies it and the path. The
    // handlers outlive this call, so a reference there would dangle.
    const auto button = [&navigate](const QString& key, const QString& text, AppGlyph glyph, AppButtonVariant variant,
                                    const QString& path) {
        auto* b = withKey(new AppButton(
                              text, [navigate, path] { navigate(path); }, variant),
                          key);
        // The forward arrow is the back arrow turned toward the reading end.
        b->setIcon(glyphIcon(glyph, glyph == AppGlyph::arrowBack && AppLocaleRegistry::isEn()));
        b->setMinimumHeight(heroButtonHeight);
        return b;
    };
    // The tenant page puts tracking first and sign-in second; the platform page puts sign-in
    // first. The key landing-hero-track goes with the tracking button in either place, so it
    // occurs once per band.
    QWidget* primary =
        tenant_ ? button(u"landing-hero-track"_s, trText(u"تتبع شحنتك"_s, u"Track Shipment"_s), AppGlyph::truck,
                         AppButtonVariant::primary, trackingRoute())
                : button(u"landing-hero-control-center"_s, trText(u"افتح لوحة التحكم"_s, u"Open Control Center"_s),
                         AppGlyph::arrowBack, AppButtonVariant::primary, loginRoute());
    QWidget* secondary = tenant_ ? button(u"landing-hero-sign-in"_s, trText(u"دخول النظام"_s, u"Sign In"_s),
                                          AppGlyph::arrowBack, AppButtonVariant::secondary, loginRoute())
                                 : button(u"landing-hero-track"_s, trText(u"تتبع شحنة"_s, u"Track a Shipment"_s),
                                          AppGlyph::truck, AppButtonVariant::secondary, trackingRoute());
    const auto pill = [](const QString& key, const QString& ar, const QString& en) {
        return heroPill(key, trText(ar, en), [] { return AppPalette::slate400; });
    };
    return Column{Align{Qt::AlignLeading, eyebrowPill},
                  Column{headline, headlineName},
                  bodyText,
                  Wrap{primary, secondary}.spacing(AppSpace::s12),
                  Wrap{pill(u"landing-trust-hubs"_s, u"مخازن وفروع"_s, u"Hubs & Inventory"_s),
                       pill(u"landing-trust-fleet"_s, u"المناديب والتوزيع"_s, u"Fleet Dispatch"_s),
                       pill(u"landing-trust-cod"_s, u"تحصيل بأكتر من عملة"_s, u"Multi-Currency COD"_s),
                       pill(u"landing-trust-returns"_s, u"المرتجعات"_s, u"Reverse Logistics"_s)}
                      .spacing(AppSpace::s8),
                  Stretch{}}
        .spacing(AppSpace::s20)
        .build();
}

// The first line folds the value into a rise and fall, the second smooths it with a cosine, and
// the last maps 0 to 1 onto -3 to 3. Value 0 gives -3, 0.25 gives 0, 0.5 gives 3, 0.75 gives 0 and
// 1 gives -3 again, so the float ends where it began.
qreal LandingHeroBand::floatOffset(qreal value) {
    const qreal t = value <= 0.5 ? 2 * value : 2 * (1 - value);
    const qreal eased = (1 - qCos(M_PI * t)) / 2;
    return 6 * eased - 3;
}

qreal LandingHeroBand::animationValue() const { return controller_->currentValue().toReal(); }

bool LandingHeroBand::isAnimating() const { return controller_->state() == QAbstractAnimation::Running; }

// Runs on every show, so it must not restart the float. A running animation matches neither later
// branch and simply continues, and one set to its middle for reduced motion does not start
// afterwards, because its time is no longer 0.
void LandingHeroBand::showEvent(QShowEvent* event) {
    View::showEvent(event);
    if (AppMotion::resolve(this, std::chrono::milliseconds(floatDurationMs)).count() == 0) {
        controller_->stop();
        // Half of 5600 ms is value 0.5, which floatOffset() turns into 3 pixels down.
        controller_->setCurrentTime(floatDurationMs / 2);
    } else if (*floated_ && controller_->state() != QAbstractAnimation::Running) {
        controller_->setCurrentTime(floatDurationMs);  // played already for this page: at rest
    } else if (controller_->state() != QAbstractAnimation::Running && controller_->currentTime() == 0) {
        *floated_ = true;
        controller_->start();
    }
    // Needed even when no branch changed the animation's value, since then no valueChanged signal
    // places the picture.
    placeIllustration();
}

void LandingHeroBand::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    auto* row = static_cast<QBoxLayout*>(content_->layout());
    const bool sideBySide = width() >= heroSideBySideWidth;
    // Qt mirrors LeftToRight in a right-to-left layout, so the copy is at the reading start in
    // both languages without a separate case.
    row->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    row->setSpacing(sideBySide ? heroGap : AppSpace::s32);
    for (const QString& key : {u"landing-hero-headline"_s, u"landing-hero-headline-name"_s}) {
        auto* label = findChild<QLabel*>(key);
        QFont big = label->font();
        big.setPixelSize(qRound(width() >= heroFloatWidth ? heroHeadlineSize : heroHeadlineNarrowSize));
        label->setFont(big);
    }
    placeIllustration();
}

// Can be called at any time after construction, as it works out everything from the current sizes,
// animation value and layout direction.
void LandingHeroBand::placeIllustration() {
    // The picture is as wide as the frame up to a cap. In a frame of 700 pixels it is 610 wide and
    // starts at x 45; in a narrow band with a frame of 550 it is 520 wide and starts at 15.
    const int side = std::min(illustrationFrame_->width(),
                              width() < heroFloatWidth ? heroIllustrationNarrowMax : heroIllustrationMax);
    const int height = illustrationFrame_->height();
    const qreal offset = width() < heroFloatWidth ? 0 : floatOffset(animationValue());
    illustration_->setGeometry((illustrationFrame_->width() - side) / 2, qRound(offset), side, height);
    // Only direct children are wanted: a deeper search would also return the icons and labels
    // inside the chips and move them too.
    const QList<QWidget*> chips = illustration_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (QWidget* chip : chips) {
        const bool flow = chip->findChild<QLabel*>(u"landing-hero-chip-flow"_s) != nullptr;
        // The flow chip sits at the bottom end corner, the SLA chip at the top start corner.
        const bool atStart = !flow;
        // Start is left unless the layout is right to left. In English the flow chip goes right
        // and the SLA chip left; in Arabic the two swap sides.
        const bool left = atStart != rtl;
        chip->move(left ? AppSpace::s8 : side - chip->width() - AppSpace::s8,
                   flow ? height - chip->height() - AppSpace::s8 : AppSpace::s8);
    }
}

}  // namespace tarvo
