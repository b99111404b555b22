/*
 * Turns one return result into a row with an icon, a coloured title and a subtitle.
 * returnOutcomeLook maps the result's outcome text to the look, and returnResultSubtitle names the
 * order. setResult stores the result and runs retranslateUi, which works both out again, so a
 * language change needs nothing but the stored result.
 */
#include "features/seller/presentation/widgets/return_result_tile.h"

#include "core/widgets/page_frame/box_painting.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int resultIconSize = 24;
constexpr int resultTitleWeight = 800;

}  // namespace

// The match is exact, so an empty, unknown or differently cased outcome falls through to the last
// line. trText picks the language during the call, so a kept look would hold the old language.
ReturnOutcomeLook returnOutcomeLook(const SellerReturnResult& result) {
    const QString& outcome = result.result;
    if (outcome == u"received") return {u"check_circle"_s, AppPalette::emerald500, trText(u"رجع المخزن"_s, u"Back in stock"_s)};
    if (outcome == u"already") return {u"info"_s, AppPalette::sky500, trText(u"اتسجل قبل كده"_s, u"Already received"_s)};
    if (outcome == u"not_returned")
        return {u"block"_s, AppPalette::amber500,
                trText(u"الأوردر ده مش مرتجع (اتسلم أو لسه ماتسلمش)"_s, u"Not a return (delivered or never handed over)"_s)};
    if (outcome == u"missing")
        return {u"search_off"_s, AppPalette::red500, trText(u"مش لاقيين الرقم ده"_s, u"Number not found"_s)};
    // The result's own error text is shown as it came; only the fallback is translated.
    return {u"error"_s, AppPalette::red500, result.error.value_or(trText(u"ماتسجلش"_s, u"Not recorded"_s))};
}

QString returnResultSubtitle(const SellerReturnResult& result) {
    if (!result.shipment) return result.code;
    // Missing parts are left out along with their separator: "T1 · Mona · Cairo" becomes "T1 ·
    // Cairo" without a customer name.
    QStringList parts{result.shipment->trackingNumber};
    if (result.shipment->customerName) parts << *result.shipment->customerName;
    if (result.shipment->city) parts << *result.shipment->city;
    return parts.join(u" · "_s);
}

ReturnResultTile::ReturnResultTile(QWidget* parent)
    : View(parent),
      icon_(new TintedIconView(QIcon(), resultIconSize, [this] { return returnOutcomeLook(result_).colour; })),
      title_(new ThemedText(u"return-result-title"_s,
                            [this] {
                                TextStyle style = AppType::body().withColor(returnOutcomeLook(result_).colour);
                                style.fontWeight = resultTitleWeight;
                                return style;
                            },
                            3)),
      subtitle_(new ThemedText(u"return-result-subtitle"_s, [] { return AppType::caption(); }, 2)) {
    setObjectName(u"return-result"_s);
    Row{icon_, Flex{1, Column{title_, subtitle_}.spacing(AppSpace::s2)}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s12, AppSpace::s10)
        .attachTo(this);
}

void ReturnResultTile::setResult(const SellerReturnResult& result) {
    result_ = result;
    retranslateUi();
}

void ReturnResultTile::retranslateUi() {
    const ReturnOutcomeLook look = returnOutcomeLook(result_);
    // Copied so that the icon's callback holds the value and not a reference to the local look.
    const quint32 colour = look.colour;
    icon_->setIcon(materialIcon(look.icon, [colour] { return colour; }));
    title_->setText(look.title);
    subtitle_->setText(returnResultSubtitle(result_));
    update();
}

void ReturnResultTile::paintEvent(QPaintEvent*) {
    paintOutlinedCard(*this, AppRadius::rMedium);
}

}  // namespace tarvo
