/*
 * Builds the cards for carriers, agreements and transfers on a shared base that paints either a
 * plain outline or an amber pending frame. A constructor lays out the children once, before any
 * record is known. A setter later copies in a Json record, which the card keeps so that a tap or
 * button press passes on the record shown at that moment. In the agreement and transfer cards the
 * setter also decides what is visible and highlighted, then calls retranslateUi, which rebuilds
 * texts and status colours from the stored record, so the record must be stored before that call.
 */
#include "features/platform/presentation/exchange/inter_company_cards.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/box_painting.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/platform/data/models/inter_company_records.h"
#include "features/platform/presentation/exchange/inter_company_texts.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

// Also halved in paintEvent to work out how far the frame is pulled in from the card's edge.
constexpr qreal pendingBorderWidth = 1.5;
// On a scale of 0 to 1, so the card's surface shows through almost unchanged.
constexpr qreal pendingWashOpacity = 0.06;
constexpr int exchangeMarkSize = 20;

TextStyle boldTitle() {
    TextStyle style = AppType::cardTitle();
    style.fontWeight = QFont::Bold;
    return style;
}

// The label starts without a parent; the card's layout takes it in when it is attached.
ThemedText* smallText(const QString& key) { return new ThemedText(key, [] { return AppType::caption(); }); }

QMargins cardPadding() { return QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12); }

}  // namespace

// update() only schedules a repaint, so the frame changes when control returns to the event loop
// and several setter calls in a row cost one paint.
void ExchangeCard::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    update();
}

// Paints the pending frame in two passes over the same rounded box, first the opaque surface and
// then the wash with its border; without a highlight the shared outline is drawn instead.
void ExchangeCard::paintEvent(QPaintEvent*) {
    if (!highlighted_) return paintOutlinedCard(*this, AppRadius::rLarge);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Qt centres a stroke on its path, so half of the 1.5 border would fall outside the widget and
    // be clipped. With an inset of 0.75 a card 220 wide gets a box from 0.75 to 219.25, and the
    // stroke covers 0 to 220 exactly.
    const qreal inset = pendingBorderWidth / 2;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QColor wash = QColor::fromRgba(AppPalette::amber500);
    wash.setAlphaF(pendingWashOpacity);
    // The opaque fill has to come first, because the wash is nearly transparent and would
    // otherwise tint whatever lies behind the card.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::cardSurface()));
    painter.drawRoundedRect(box, AppRadius::rLarge, AppRadius::rLarge);
    painter.setBrush(wash);
    painter.setPen(QPen(QColor::fromRgba(AppPalette::amber500), pendingBorderWidth));
    painter.drawRoundedRect(box, AppRadius::rLarge, AppRadius::rLarge);
}

CarrierCard::CarrierCard(std::function<void(const Json&)> onAsk, QWidget* parent)
    : ExchangeCard(parent),
      onAsk_(std::move(onAsk)),
      name_(new ThemedText(u"carrier-card-name"_s, boldTitle)),
      code_(smallText(u"carrier-card-code"_s)) {
    setFixedWidth(cardWidth);
    auto* building = new TintedIconView(materialIcon(u"business"_s, [] { return AppPalette::cyan600; }), exchangeMarkSize,
                                        [] { return AppPalette::cyan600; });
    auto* add = new TintedIconView(materialIcon(u"add_circle"_s, [] { return AppPalette::emerald500; }), exchangeMarkSize,
                                   [] { return AppPalette::emerald500; });
    // The lambda reads company_ when the tap comes, not when the card is built, so after another
    // setCompany the same handler asks for the new company. The test matters because calling an
    // empty std::function throws.
    tapToOpen(this, [this] {
        if (onAsk_) onAsk_(company_);
    });
    Row{building, Flex{1, Column{name_, code_}.spacing(AppSpace::s2)}, add}
        .padding(cardPadding())
        .spacing(AppSpace::s8)
        .attachTo(this);
}

// Fills the card from one directory record. The name and the code are data and not translated
// texts, so this card needs no retranslateUi. The id goes into the object name: id "7" gives
// "carrier-card-7".
void CarrierCard::setCompany(const Json& company) {
    company_ = company;
    setObjectName(u"carrier-card-"_s + exchangeText(company, "id"));
    name_->setText(exchangeText(company, "name"));
    code_->setText(exchangeText(company, "code"));
    setAccessibleName(exchangeText(company, "name"));
}

AgreementCard::AgreementCard(std::function<void(const Json&, AppButton*)> onAccept, QWidget* parent)
    : ExchangeCard(parent),
      onAccept_(std::move(onAccept)),
      name_(new ThemedText(u"agreement-card-name"_s, boldTitle)),
      status_(withKey(new AppStatusChip, u"agreement-card-status"_s)),
      accept_(withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"agreement-card-accept"_s)) {
    status_->setDense(true);
    // Created in the body, after status_ exists, because both colour functions ask the chip for
    // its current kind.
    icon_ = new TintedIconView(materialIcon(u"business"_s, [this] { return AppStatusKindX::fg(status_->kind()); }),
                               exchangeMarkSize, [this] { return AppStatusKindX::fg(status_->kind()); });
    accept_->setCompact(true);
    // The button is handed over with the agreement so that the handler can mark it busy while the
    // request runs.
    accept_->setOnPressed([this] {
        if (onAccept_) onAccept_(agreement_, accept_);
    });
    Row{icon_, Flex{1, name_}, status_, accept_}.padding(cardPadding()).spacing(AppSpace::s12).attachTo(this);
}

// Needs the viewer's own company id besides the record, because the partner, the status wording
// and the right to accept all depend on which side of the agreement the viewer is on.
void AgreementCard::setAgreement(const Json& agreement, const QString& companyId) {
    agreement_ = agreement;
    companyId_ = companyId;
    setObjectName(u"agreement-card-"_s + exchangeText(agreement, "id"));
    // One answer drives both the button and the amber frame, so the two cannot disagree.
    const bool awaitsUs = awaitsApprovalOf(agreement, companyId);
    accept_->setVisible(awaitsUs);
    setHighlighted(awaitsUs);
    retranslateUi();
}

// Rebuilds everything that depends on the language from agreement_ and companyId_, so it can run
// again at any time without a new record.
void AgreementCard::retranslateUi() {
    const std::optional<Json> partner = agreementPartner(agreement_, companyId_);
    // When no partner can be found in the agreement, a translated placeholder stands in, and the
    // accessible names below use it as well.
    const QString name = partner ? exchangeText(*partner, "name") : trText(u"شركة مش معروفة"_s, u"Unknown Company"_s);
    name_->setText(name);
    const StatusLook look = agreementStatusLook(agreement_, companyId_);
    status_->setLabel(look.label);
    status_->setKind(look.kind);
    accept_->setText(trText(u"قبول"_s, u"Accept"_s));
    // The partner's name is added because a list can hold several Accept buttons that would
    // otherwise sound the same to a screen reader.
    accept_->setAccessibleName(trText(u"قبول "_s, u"Accept "_s) + name);
    setAccessibleName(name + u" · "_s + look.label);
    // The icon takes its colour from the chip's kind through a function and is not told when that
    // kind changes, so it must be repainted after setKind.
    icon_->update();
}

// The direction is fixed for the life of the card. It picks the download or upload mark, the side
// of the transfer shown as the partner, and whether the buttons can appear at all.
TransferCard::TransferCard(bool incoming, Actions actions, QWidget* parent)
    : ExchangeCard(parent),
      incoming_(incoming),
      actions_(std::move(actions)),
      tracking_(new ThemedText(u"transfer-card-tracking"_s, boldTitle)),
      status_(withKey(new AppStatusChip, u"transfer-card-status"_s)),
      customer_(smallText(u"transfer-card-customer"_s)),
      phone_(smallText(u"transfer-card-phone"_s)),
      city_(smallText(u"transfer-card-city"_s)),
      partner_(new ThemedText(u"transfer-card-partner"_s, [] { return AppType::secondary(); })),
      amount_(new ThemedText(u"transfer-card-amount"_s, [] {
          TextStyle style = AppType::body().withColor(AppPalette::emerald500);
          style.fontWeight = QFont::Bold;
          return style;
      })),
      rejection_(new TintedNotice(u"transfer-card-rejection"_s, u"transfer-card-rejection-text"_s, AppGlyph::info,
                                  [] { return TintedNotice::tinted(AppPalette::red500, 0.08); })),
      reject_(withKey(new AppButton(QString(), {}, AppButtonVariant::danger), u"transfer-card-reject"_s)),
      accept_(withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"transfer-card-accept"_s)) {
    status_->setDense(true);
    const QString mark = incoming_ ? u"download"_s : u"upload"_s;
    // Like the agreement icon, it depends on status_ having been created in the initializer list.
    icon_ = new TintedIconView(materialIcon(mark, [this] { return AppStatusKindX::fg(status_->kind()); }), exchangeMarkSize,
                               [this] { return AppStatusKindX::fg(status_->kind()); });
    for (AppButton* button : {reject_, accept_}) button->setCompact(true);
    reject_->setOnPressed([this] {
        if (actions_.reject) actions_.reject(transfer_, reject_);
    });
    accept_->setOnPressed([this] {
        if (actions_.accept) actions_.accept(transfer_, accept_);
    });
    // Built as a widget of its own so that setTransfer can show or hide both buttons with one
    // call.
    buttons_ = Row{Stretch{}, reject_, accept_}.spacing(AppSpace::s8).build();
    Column{Row{icon_, Flex{1, tracking_}, status_}.spacing(AppSpace::s8),
           Wrap{customer_, phone_, city_}.spacing(AppSpace::s12, AppSpace::s4), Row{Flex{1, partner_}, amount_}.spacing(AppSpace::s8),
           rejection_, buttons_}
        .padding(cardPadding())
        .spacing(AppSpace::s8)
        .attachTo(this);
}

// Stores the record, settles which parts are visible, then leaves the wording to retranslateUi.
// mayAct is the caller's verdict on the signed-in user and affects only the buttons.
void TransferCard::setTransfer(const Json& transfer, bool mayAct) {
    transfer_ = transfer;
    mayAct_ = mayAct;
    setObjectName(u"transfer-card-"_s + exchangeText(transfer, "id"));
    tracking_->setText(exchangeText(transfer, "tracking_number"));
    // The dash is the fallback handed over for the customer's details, so that the line keeps its
    // three entries.
    customer_->setText(exchangeText(transfer, "customer_name", u"-"_s));
    phone_->setText(exchangeText(transfer, "customer_phone", u"-"_s));
    city_->setText(exchangeText(transfer, "city", u"-"_s));
    const std::optional<double> amount = exchangeAmount(transfer, "amount_to_collect");
    // A missing amount and an amount of zero or less both hide the label: 0 shows nothing, 150
    // shows the formatted sum.
    amount_->setVisible(amount && *amount > 0);
    const QString reason = exchangeText(transfer, "rejected_reason");
    rejection_->setVisible(!reason.isEmpty());
    // Only an incoming transfer can wait for this company. The highlight follows that alone, so a
    // user who may not act still sees the amber frame but no buttons.
    const bool pendingHere = incoming_ && exchangeText(transfer, "status") == u"pending";
    buttons_->setVisible(pendingHere && mayAct_);
    setHighlighted(pendingHere);
    retranslateUi();
}

void TransferCard::retranslateUi() {
    const StatusLook look = transferStatusLook(exchangeText(transfer_, "status"));
    status_->setLabel(look.label);
    status_->setKind(look.kind);
    const Json* partner = nullptr;
    // The record may be something other than an object, for instance before the first setTransfer,
    // and then no partner is looked up. The pointer leads into transfer_, so transfer_ must not be
    // replaced while it is in use.
    if (transfer_.is_object()) {
        // The partner is the other side: the sender of an incoming transfer, the receiver of an
        // outgoing one. Without it the line shows just its prefix.
        const auto found = transfer_.find(incoming_ ? "source" : "target");
        if (found != transfer_.end() && found->is_object()) partner = &*found;
    }
    const QString name = partner ? exchangeText(*partner, "name") : QString();
    partner_->setText((incoming_ ? trText(u"من: "_s, u"From: "_s) : trText(u"إلى: "_s, u"To: "_s)) + name);
    // Uses the same condition as the visibility in setTransfer. The two must stay alike, or a
    // visible label could keep the amount of the previous record.
    if (const std::optional<double> amount = exchangeAmount(transfer_, "amount_to_collect"); amount && *amount > 0)
        amount_->setText(AppCurrencyBuildContext().formatMoney(*amount));
    const QString reason = exchangeText(transfer_, "rejected_reason");
    // An empty reason leaves the old text in place, which does no harm as setTransfer has hidden
    // the notice.
    if (!reason.isEmpty()) rejection_->setText(trText(u"سبب الرفض: "_s, u"Rejection reason: "_s) + reason);
    reject_->setText(trText(u"رفض"_s, u"Reject"_s));
    accept_->setText(trText(u"قبول واستلام"_s, u"Accept & Receive"_s));
    const QString tracking = exchangeText(transfer_, "tracking_number");
    // The tracking number tells the buttons of one card from those of the next for a screen
    // reader.
    reject_->setAccessibleName(trText(u"رفض "_s, u"Reject "_s) + tracking);
    accept_->setAccessibleName(trText(u"قبول واستلام "_s, u"Accept & Receive "_s) + tracking);
    setAccessibleName(tracking + u" · "_s + look.label);
    icon_->update();
}

}  // namespace tarvo
