/*
 * Shows a merchant's payout summary on a blue card that it paints itself. The constructor builds
 * the fixed parts around an empty region, then a width watcher on that region drives
 * arrangeTiles(), which fills it with three money tiles in a row or a stack. Texts and tiles work
 * on copies of the stored summary, so the figures stay those the card was made with.
 */
#include "features/dashboard/presentation/merchant/merchant_money_card.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/presentation/merchant/merchant_money_tile.h"
#include "features/dashboard/presentation/merchant/merchant_portal_texts.h"
#include "features/dashboard/presentation/merchant/portal_navigation.h"
#include "framework/view/layout_builder.h"
#include "framework/view/width_class_watcher.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int buttonMinHeight = 44;
constexpr qreal amountSize = 30;
constexpr int footnoteIconSize = 14;

// White at 72 % opacity, so some of the card's blue shows through. The caption, the last payout
// line, the footnote and its icon share it to stand back behind the amount.
const quint32 mutedWhite = color_space::withOpacity(AppPalette::white, 0.72);

// Wraps a style function so that the base style is asked for again at each call, while the colour
// is fixed when the wrapper is made.
std::function<TextStyle()> white(TextStyle (*base)(), quint32 colour = AppPalette::white) {
    return [base, colour] { return base().withColor(colour); };
}

// The payout state: its label in its colour lightened toward white, on an 18 % tint of it.
QWidget* statusPill(const MerchantPayoutSummary& payout) {
    // The colour is worked out once for both the tint and the text. The label is instead looked up
    // inside its bound function, which carries its own copy of the payout.
    const quint32 colour = payoutStatus(payout).colour;
    auto* pill = new FilledBox([colour] {
        return FilledBox::Look{.fill = color_space::withOpacity(colour, 0.18), .radius = AppRadius::rMedium};
    });
    auto* label = bindText(new ThemedText(u"money-card-pill"_s,
                                          [colour] {
                                              TextStyle style = AppType::label();
                                              style.color = color_space::lerpArgb(colour, AppPalette::white, 0.45);
                                              return style;
                                          }),
                           [payout] { return payoutStatus(payout).label; });
    Column{label}.padding(AppSpace::s10, AppSpace::s4).attachTo(pill);
    // Maximum makes the size hint the upper limit, so the pill hugs its label and leaves the rest
    // of the row to the title.
    pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return pill;
}

// The button starts with an empty text, which bindText() then supplies in the right language. The
// route is moved into the click handler, which keeps it.
AppButton* cardButton(const QString& key, const QString& icon, const QString& ar, const QString& en, bool filled,
                      QString route) {
    auto* button = withKey(new AppButton(QString(), [route = std::move(route)] { pushPortalRoute(route); },
                                         filled ? AppButtonVariant::primary : AppButtonVariant::secondary),
                           key);
    bindText(button, ar, en);
    button->setIcon(materialIcon(icon, {}));
    // The two looks are each other's inverse: filled is white with blue content, unfilled is
    // transparent with white content and a white border. The overlay takes the content's colour in
    // both cases, so that it contrasts with what lies beneath it.
    button->setLook([filled] {
        ButtonLook look = appButtonLook(filled ? AppButtonVariant::primary : AppButtonVariant::secondary, false);
        look.background = filled ? AppPalette::white : 0;
        look.foreground = filled ? AppPalette::moneyCardBlue : AppPalette::white;
        look.border = filled ? 0 : AppPalette::white;
        look.overlay = filled ? AppPalette::moneyCardBlue : AppPalette::white;
        look.minHeight = buttonMinHeight;
        return look;
    });
    return button;
}

}  // namespace

// The parameter is moved into the member, so the body must read the member through p and not the
// emptied parameter. Capturing p by value in the texts below copies the summary itself, not the
// reference.
MerchantMoneyCard::MerchantMoneyCard(MerchantPayoutSummary payout, QWidget* parent)
    : View(parent), payout_(std::move(payout)), tiles_(new RebuiltRegion) {
    setObjectName(u"money-card"_s);
    const MerchantPayoutSummary& p = payout_;
    auto* title = bindText(new ThemedText(u"money-card-title"_s, white(&AppType::cardTitle)), u"فلوسك"_s, u"Your money"_s);
    auto* caption = bindText(new ThemedText(u"money-card-caption"_s, white(&AppType::secondary, mutedWhite)),
                             [p] { return balanceCaption(p); });
    // Decided once from the net balance: orange when the merchant owes it, white otherwise. The
    // highlight of the owed tile is a separate test on another figure.
    const quint32 amountColour = merchantOwesBalance(p) ? AppPalette::orange300 : AppPalette::white;
    auto* amount = bindText(new ThemedText(u"money-card-amount"_s,
                                           [amountColour] {
                                               TextStyle style = AppType::metric().withColor(amountColour);
                                               style.fontSize = amountSize;
                                               return style;
                                           }),
                            [p] { return balanceAmount(p); });
    auto* lastPayout = bindText(new ThemedText(u"money-card-last-payout"_s, white(&AppType::secondary, mutedWhite), 2),
                                [p] { return lastPayoutLine(p); });
    auto* footnote = bindText(new ThemedText(u"money-card-footnote"_s, white(&AppType::caption, mutedWhite), 2),
                              u"الأرقام دي محسوبة من الفواتير المعتمدة، مش تقدير."_s,
                              u"Figures come from server-issued invoices, not estimates."_s);
    auto* verified = new TintedIconView(materialIcon(u"verified_user"_s, {}), footnoteIconSize, [] { return mutedWhite; });
    // tiles_ takes its place in the column while still empty; its content follows from
    // arrangeTiles() below.
    Column{Row{Flex{1, title}, statusPill(p)}.spacing(AppSpace::s8),
           Column{caption, amount}.spacing(AppSpace::s4),
           tiles_,
           lastPayout,
           Wrap{cardButton(u"money-card-statements"_s, u"receipt_long"_s, u"كشف الحساب والفواتير"_s,
                           u"Statements & invoices"_s, true, walletInvoicesRoute()),
                cardButton(u"money-card-wallet"_s, u"payments"_s, u"المحفظة وطلب التحويل"_s,
                           u"Wallet & payout request"_s, false, walletRoute())}
               .spacing(AppSpace::s8),
           Row{Align{Qt::AlignTop, verified}, Flex{1, footnote}}.spacing(AppSpace::s6)}
        .spacing(AppSpace::s16)
        .padding(AppSpace::s20)
        .attachTo(this);
    // One breakpoint gives two classes, 0 below 540 and 1 from there on. The watched width is that
    // of the tiles' region, inside the card's padding, so the card itself must be wider than 540
    // before the tiles stand in a row.
    auto* watcher =
        new WidthClassWatcher(tiles_, {tilesInRowFrom}, [this](int widthClass) { arrangeTiles(widthClass == 1); });
    // Fills the region at once from the current class, so the tiles do not depend on a later
    // change of width to appear.
    arrangeTiles(watcher->widthClass() == 1);
}

// Makes all three tiles anew on each call, because a tile gets its compact or full form in its
// constructor and the two arrangements need different forms.
void MerchantMoneyCard::arrangeTiles(bool inRow) {
    tilesInRow_ = inRow;
    const MerchantPayoutSummary& p = payout_;
    // A stacked tile is compact and a tile in the row is not, hence the negated flag.
    const auto tile = [inRow](const QString& key, MerchantMoneyTile::Parts parts) {
        auto* made = withKey(new MerchantMoneyTile(std::move(parts), !inRow), key);
        made->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // the row shares its width evenly
        return made;
    };
    auto* awaiting = tile(u"money-tile-awaiting"_s,
                          {.label = bilingual(u"مستني الصرف"_s, u"Awaiting payout"_s),
                           .value = [p] { return portalMoney(p.awaitingPayoutAmount); },
                           .note = [p] { return awaitingPayoutNote(p.awaitingPayoutCount); }});
    auto* released = tile(u"money-tile-released"_s,
                          {.label = bilingual(u"في الطريق إليك"_s, u"On the way to you"_s),
                           .value = [p] { return portalMoney(p.releasedUnpaidAmount); },
                           .note = [p] { return releasedPayoutNote(p.releasedUnpaidCount); }});
    // Highlighted only for an amount above 0, so a merchant who owes nothing sees this tile in the
    // same plain colours as the others.
    auto* owes = tile(u"money-tile-owes"_s, {.label = bilingual(u"مطلوب منك"_s, u"You owe"_s),
                                             .value = [p] { return portalMoney(p.merchantOwes); },
                                             .note = [p] { return merchantOwesNote(p.merchantOwes); },
                                             .highlight = p.merchantOwes > 0});
    // Equal flex factors give the three tiles the same share of the row whatever the length of
    // their figures; in the stack each takes a line of its own.
    tiles_->setContent(inRow ? Row{Flex{1, awaiting}, Flex{1, released}, Flex{1, owes}}.spacing(AppSpace::s8).build()
                             : Column{awaiting, released, owes}.spacing(AppSpace::s8).build());
}

// Without a pen the shape fills the widget to its edges with no outline. The corners outside the
// rounding stay unpainted, and antialiasing smooths their curve.
void MerchantMoneyCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppPalette::moneyCardBlue));
    painter.drawRoundedRect(QRectF(rect()), AppRadius::rLarge, AppRadius::rLarge);
}

}  // namespace tarvo
