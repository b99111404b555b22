/*
 * Draws the merchant's money card and fills it from two independent sources. The owner pushes the
 * balance in through setBalance, which redoes the label, the amount, the payout button's handler
 * and the hint; the home data is watched by the card itself and fills the region below with a note
 * or with tiles. Either source can fail or load without touching the other's part. The constructor
 * creates the regions first, as both paths write into them. The gradient behind it all is painted
 * by hand, and resizing switches the padding and balance size between two width classes.
 */
#include "features/finance/presentation/wallet/merchant_money_summary.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_width_class.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/data/models/merchant_payout_texts.h"
#include "features/dashboard/presentation/providers/merchant_portal_providers.h"
#include "features/finance/presentation/wallet/merchant_money_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/row_when_wide.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLayout>
#include <cmath>

namespace tarvo {

namespace {

// Colours here are 0xAARRGGBB, the form QColor::fromRgba reads in paintEvent. The muted white has
// alpha 0xB3, which is 179 of 255 or about 70 percent opaque.
constexpr quint32 moneyCardTop = 0xFF1E3A8A;
constexpr quint32 moneyCardBottom = 0xFF0B1220;
constexpr quint32 moneyOwedOrange = 0xFFFDBA74;
constexpr quint32 moneyCardMuted = 0xB3FFFFFF;
constexpr qreal moneyCardRadius = 18;
constexpr qreal moneyTileRadius = 14;
constexpr qreal moneyBalanceSize = 34;
constexpr qreal moneyCompactBalanceSize = 28;
constexpr qreal moneyTileValueSize = 17;
constexpr qreal moneyCardSmallSize = 12;
constexpr int moneyNoteIconSize = 18;

// The style function captures its values by copy, since it can run after this helper has returned.
ThemedText* moneyCardText(const QString& key, quint32 colour, qreal size = 13, int weight = 400, int lines = 1) {
    return new ThemedText(
        key, [colour, size, weight] { return TarvoFonts::ui({.color = colour, .fontSize = size, .fontWeight = weight}); },
        lines);
}

// Called inside bound text functions instead of once up front, so the currency format is looked up
// whenever a text is produced.
QString cardMoney(double amount) { return AppCurrencyBuildContext().formatMoney(amount); }

// A white text button on the card.
AppButton* moneyCardRetry(const QString& key, std::function<void()> onPressed) {
    auto* button = new AppButton({}, std::move(onPressed), AppButtonVariant::tertiary);
    button->setCompact(true);
    // Only the foreground of the tertiary look is replaced. The icon has its own colour function
    // and has to be turned white separately.
    button->setLook([] {
        ButtonLook look = appButtonLook(AppButtonVariant::tertiary, true);
        look.foreground = AppPalette::white;
        return look;
    });
    button->setIcon(materialIcon(u"refresh"_s, [] { return AppPalette::white; }));
    return bindText(withKey(button, key), u"إعادة المحاولة"_s, u"Retry"_s);
}

// The button is optional: the loading note leaves it out, and the error note passes its retry
// here. The text may take two lines.
QWidget* moneyCardNote(const QString& key, const QString& icon, TextSource text, QWidget* button = nullptr) {
    auto* mark = new TintedIconView(materialIcon(icon, [] { return moneyCardMuted; }), moneyNoteIconSize, [] { return moneyCardMuted; });
    std::vector<LayoutItem> row{Align{Qt::AlignVCenter, mark},
                                Flex{1, bindText(moneyCardText(key, moneyCardMuted, moneyCardSmallSize, 400, 2), std::move(text))}};
    if (button) row.emplace_back(Align{Qt::AlignVCenter, button});
    return Row{std::move(row)}.spacing(AppSpace::s8).build();
}

// The three texts derive their keys from the tile's key, so a tile's key must be unique for its
// texts to be told apart.
QWidget* moneyCardTile(const QString& key, TextSource label, TextSource value, TextSource noteText,
                   std::function<void()> onTap) {
    auto* tile = withKey(new FilledBox([] {
                             return FilledBox::Look{.fill = color_space::withOpacity(AppPalette::white, 0.08),
                                                    .border = color_space::withOpacity(AppPalette::white, 0.16),
                                                    .radius = moneyTileRadius};
                         }),
                         key);
    std::vector<LayoutItem> row{
        Flex{1, Column{bindText(moneyCardText(key + u"-label"_s, moneyCardMuted, moneyCardSmallSize), std::move(label)),
                       bindText(moneyCardText(key + u"-value"_s, AppPalette::white, moneyTileValueSize, 800), std::move(value)),
                       bindText(moneyCardText(key + u"-note"_s, moneyCardMuted, moneyCardSmallSize), std::move(noteText))}
                    .spacing(AppSpace::s2)}};
    // Without a handler the tile gets neither arrow nor tap, so it does not look as if it led
    // anywhere. The test has to come before onTap is moved into tapToOpen.
    if (onTap) {
        // The arrow points onward in the reading direction: left in a right-to-left layout, right
        // otherwise. Its name is chosen once, when the tile is built.
        const bool rtl = tile->layoutDirection() == Qt::RightToLeft;
        row.emplace_back(Align{Qt::AlignVCenter,
                               new TintedIconView(materialIcon(rtl ? u"arrow_back"_s : u"arrow_forward"_s,
                                                               [] { return moneyCardMuted; }),
                                                  moneyNoteIconSize, [] { return moneyCardMuted; })});
        tapToOpen(tile, std::move(onTap));
    }
    Row{std::move(row)}.spacing(AppSpace::s8).padding(AppSpace::s12).attachTo(tile);
    return tile;
}

}  // namespace

MerchantMoneySummary::MerchantMoneySummary(Actions actions, QWidget* parent)
    : ConsumerView(parent), actions_(std::move(actions)) {
    setObjectName(u"merchant-money-summary"_s);
    // The background is left to paintEvent, not to a style sheet.
    setAttribute(Qt::WA_StyledBackground, false);
    label_ = new RebuiltRegion;
    balanceRegion_ = new RebuiltRegion;
    home_ = new RebuiltRegion;
    // The button starts without a handler; setBalance gives it one once there is a positive
    // balance.
    requestPayout_ = withKey(new AppButton({}, nullptr, AppButtonVariant::secondary), u"merchant-money-request-payout"_s);
    // The look starts from the primary variant, with the colours turned round to suit the dark
    // card: white behind, the card's top blue in front.
    requestPayout_->setLook([] {
        ButtonLook look = appButtonLook(AppButtonVariant::primary, false);
        look.background = AppPalette::white;
        look.foreground = moneyCardTop;
        return look;
    });
    requestPayout_->setIcon(materialIcon(u"payments"_s, [] { return moneyCardTop; }));
    bindText(requestPayout_, u"اطلب تحويل"_s, u"Request payout"_s);
    payoutHint_ = moneyCardText(u"merchant-money-payout-hint"_s, moneyCardMuted, moneyCardSmallSize, 400, 2);
    Column{label_, Space{AppSpace::s4}, balanceRegion_, Space{AppSpace::s12},
           Row{requestPayout_, Flex{1, payoutHint_}}.spacing(AppSpace::s12), Space{AppSpace::s16}, home_}
        .padding(AppSpace::s16)
        .attachTo(this);
    // Puts the label, the placeholder and the hint in place, so the card is complete before its
    // owner supplies a balance.
    setBalance(AsyncValue<double>::loading());
    // Watching starts once home_ exists and is laid out, because showHomeData writes straight into
    // it.
    watch(merchantPortalHomeDataProvider,
          [this](const AsyncValue<MerchantPortalHomeData>& data) { showHomeData(data); });
}

void MerchantMoneySummary::setBalance(const AsyncValue<double>& balance) {
    balance_ = balance;
    // A state that carries both an old value and an error counts as unknown, so a stale amount can
    // neither show as a debt nor be paid out.
    const bool known = balance.hasValue() && !balance.hasError();
    // Example: -120 gives the debt label with a warning icon, 120 in orange and no payout; 0 gives
    // the available label, white text and no payout; 350 gives the same label and a payout request
    // for 350.
    const bool owes = known && balance.value() < 0;
    std::vector<LayoutItem> label;
    if (owes)
        label.emplace_back(new TintedIconView(materialIcon(u"warning"_s, [] { return moneyOwedOrange; }), moneyNoteIconSize,
                                              [] { return moneyOwedOrange; }));
    label.emplace_back(Flex{1, bindText(moneyCardText(u"merchant-money-balance-label"_s, moneyCardMuted),
                                        owes ? bilingual(u"صافي المطلوب منك"_s, u"Net amount you owe"_s)
                                             : bilingual(u"الرصيد المتاح"_s, u"Available Balance"_s))});
    label_->setContent(Row{std::move(label)}.spacing(AppSpace::s6).build());

    // The size follows the window's width class (see resizeEvent).
    const auto balanceText = [this](quint32 colour) {
        // The function reads compact_ each time it runs, so the same widget can change size
        // without being rebuilt. It captures this, which holds because the text lives inside the
        // card.
        return new ThemedText(u"merchant-money-balance"_s, [this, colour] {
            return TarvoFonts::ui({.color = colour,
                                   .fontSize = compact_ ? moneyCompactBalanceSize : moneyBalanceSize,
                                   .fontWeight = 800});
        });
    };
    // The error is tested first, so it wins over a value left from an earlier load.
    if (balance.hasError()) {
        balanceRegion_->setContent(
            Row{bindText(moneyCardText(u"merchant-money-balance-error"_s, AppPalette::white), u"مقدرناش نحمل الرصيد"_s,
                         u"Unable to load balance"_s),
                moneyCardRetry(u"merchant-money-balance-retry"_s, actions_.retryBalance), Stretch{}}
                .spacing(AppSpace::s8)
                .build());
    } else if (!balance.hasValue()) {
        auto* waiting = balanceText(AppPalette::white);
        waiting->setText(u"…"_s);
        balanceRegion_->setContent(waiting);
    } else {
        const double amount = balance.value();
        auto* value = balanceText(owes ? moneyOwedOrange : AppPalette::white);
        // The sign is dropped because the label and the orange already say that the amount is
        // owed.
        balanceRegion_->setContent(bindText(value, [amount] { return cardMoney(std::fabs(amount)); }));
    }

    // Strictly above zero: neither a zero balance nor a debt can be requested.
    const bool payable = known && balance.value() > 0;
    // The handler keeps the amount that was shown when it was set, and each later setBalance
    // replaces it. The owner may leave requestPayout empty, and calling an empty std::function
    // throws, hence the test at the press. Both branches are spelled as std::function because ?:
    // needs a common type.
    requestPayout_->setOnPressed(payable ? std::function<void()>([this, amount = balance.value()] {
        if (actions_.requestPayout) actions_.requestPayout(amount);
    })
                                         : std::function<void()>());
    bindText(payoutHint_, payable ? bilingual(u"الحسابات هتراجع طلبك قبل التحويل."_s,
                                              u"Finance reviews your request before the transfer."_s)
                                  : bilingual(u"مفيش رصيد تقدر تحوله دلوقتي."_s,
                                              u"There is no balance available for payout right now."_s));
}

// The order decides what is shown: an error wins over a value, a missing value means still
// loading, and only then is the payout looked at.
void MerchantMoneySummary::showHomeData(const AsyncValue<MerchantPortalHomeData>& data) {
    if (data.hasError())
        return home_->setContent(moneyCardNote(
            u"merchant-money-home-error"_s, u"cloud_off"_s,
            bilingual(u"مقدرناش نحمل ملخص فلوسك."_s, u"Unable to load your payout summary."_s),
            moneyCardRetry(u"merchant-money-home-retry"_s,
                           [this] { container().invalidate(merchantPortalHomeDataProvider); })));
    if (!data.hasValue())
        return home_->setContent(moneyCardNote(u"merchant-money-home-loading"_s, u"hourglass_empty"_s,
                                      bilingual(u"جاري تحميل ملخص المستحقات…"_s, u"Loading your payout summary…"_s)));
    // Clearing also removes the loading note or the tiles of an earlier result, so a merchant
    // without payout figures sees just the balance part.
    if (!data.value().payout.found) return home_->clear();
    home_->setContent(tiles(data.value()));
}

QWidget* MerchantMoneySummary::tiles(const MerchantPortalHomeData& data) {
    // Copied because the bound texts below run after the caller's data may be gone. Each captures
    // the value it needs, and the last payout line captures the whole summary.
    const MerchantPayoutSummary payout = data.payout;
    QWidget* awaiting = moneyCardTile(
        u"merchant-money-awaiting-payout"_s, bilingual(u"مستني الصرف"_s, u"Awaiting payout"_s),
        [amount = payout.awaitingPayoutAmount] { return cardMoney(amount); },
        [count = payout.awaitingPayoutCount] { return awaitingPayoutNote(count); }, actions_.openInvoices);
    QWidget* released = moneyCardTile(
        u"merchant-money-released"_s, bilingual(u"في الطريق ليك"_s, u"On the way to you"_s),
        [amount = payout.releasedUnpaidAmount] { return cardMoney(amount); },
        [count = payout.releasedUnpaidCount] { return releasedPayoutNote(count); }, actions_.openInvoices);
    QWidget* row = nullptr;
    // The summary is found or missing independently of the payout, so the third tile is left out
    // rather than shown with a made-up zero.
    if (data.summary.found) {
        // With 3 shipments out the note says they are not collected yet; with 0 it says none are
        // with couriers.
        const qint64 out = data.summary.inDelivery;
        QWidget* inDelivery = moneyCardTile(
            u"merchant-money-in-delivery"_s, bilingual(u"مع المندوب"_s, u"Out for delivery"_s),
            [out] { return inDeliveryValue(out); },
            out > 0 ? bilingual(u"لسه متحصلتش"_s, u"Not collected yet"_s)
                    : bilingual(u"مفيش شحنات مع المندوب"_s, u"None with couriers"_s),
            actions_.openShipments);
        row = new RowWhenWide(tilesRowFromWidth, AppSpace::s8, {awaiting, released, inDelivery});
    } else {
        row = new RowWhenWide(tilesRowFromWidth, AppSpace::s8, {awaiting, released});
    }
    auto* last = bindText(moneyCardText(u"merchant-money-last-payout"_s, moneyCardMuted, moneyCardSmallSize, 400, 2),
                          [payout] { return lastPayoutLine(payout, false); });
    auto* footnote = bindText(moneyCardText(u"merchant-money-footnote"_s, moneyCardMuted, moneyCardSmallSize, 400, 2),
                              u"الأرقام دي محسوبة من الفواتير المعتمدة، مش تقدير."_s,
                              u"These figures come from approved invoices, not estimates."_s);
    return Column{withKey(row, u"merchant-money-tiles"_s), Space{AppSpace::s12}, last, Space{AppSpace::s6}, footnote}
        .build();
}

void MerchantMoneySummary::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    const bool compact = AppBreakpointsX(*this).isCompact();
    // compact_ starts as true, matching the smaller padding set in the constructor, so a card that
    // opens wide passes this test on its first resize and is brought up to date. Returning early
    // while the class is unchanged also stops the margin change below from repeating itself if it
    // causes another resize.
    if (compact == compact_) return;
    compact_ = compact;
    const int padding = compact ? AppSpace::s16 : AppSpace::s20;
    layout()->setContentsMargins(padding, padding, padding, padding);
    // The font size has changed but the text has not, so the layout must be told to ask for the
    // size again; compact_ is already updated by then. The widget is looked up by name because
    // setBalance recreates it, and in the error state there is none and the loop does nothing.
    for (ThemedText* balance : findChildren<ThemedText*>(u"merchant-money-balance"_s)) balance->updateGeometry();
}

// Fills just the rounded shape, leaving the corners outside it unpainted. In a right-to-left
// layout a card of 400 by 200 has its gradient run from (400, 0) to (0, 200), otherwise from (0,
// 0) to (400, 200).
void MerchantMoneySummary::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // From the top start corner to the bottom end corner.
    QLinearGradient gradient(rtl ? box.topRight() : box.topLeft(), rtl ? box.bottomLeft() : box.bottomRight());
    gradient.setColorAt(0, QColor::fromRgba(moneyCardTop));
    gradient.setColorAt(1, QColor::fromRgba(moneyCardBottom));
    QPainterPath path;
    path.addRoundedRect(box, moneyCardRadius, moneyCardRadius);
    painter.fillPath(path, gradient);
}

}  // namespace tarvo
