/*
 * Draws one runsheet as a card with a title, a block of text lines and a button to its page. The
 * text is put together by a free function that needs no widget, and the constructor lays it out.
 * The runsheet's status alone decides how the button reads and looks.
 */
#include "features/finance/presentation/settlement/runsheet_settlement_tile.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QLocale>

namespace tarvo {

namespace {

// Equals the number of strings joined in runsheetSettlementTileLines(); a line added there needs
// this raised too.
constexpr int tileLines = 5;

// The C locale keeps the digits and separators the same in both languages; the time is first
// converted to the device's zone.
QString localTime(const QDateTime& time) {
    return QLocale::c().toString(time.toLocalTime(), u"yyyy/MM/dd HH:mm"_s);
}

}  // namespace

QString runsheetSettlementTileLines(const Runsheet& runsheet, const std::optional<QString>& courierName) {
    // With nothing collected the expected sum stands in: 0 of 1500 shows 1500, while 900 of 1500
    // shows 900.
    const double collected =
        runsheet.totalAmountCollected > 0 ? runsheet.totalAmountCollected : runsheet.totalAmountExpected;
    // The closing time wins once accounting has closed the runsheet; until then the creation time
    // is shown.
    const QDateTime when = runsheet.accountingClosedAt.value_or(runsheet.createdAt);
    // Returned and unreceived shipments are shown as one figure: 3 returned and 2 unreceived read
    // as 5.
    return QStringList{
        trText(u"المندوب: "_s, u"Courier: "_s) + courierName.value_or(trText(u"مش معروف"_s, u"Unknown"_s)),
        trText(u"الحالة: "_s, u"Status: "_s) + runsheetStatusLabel(runsheet.status),
        trText(u"التحصيل: "_s, u"Collection: "_s) + AppCurrency::format(collected),
        trText(u"اتسلم: "_s, u"Delivered: "_s) + QString::number(runsheet.deliveredCount) +
            trText(u" · مرتجع أو خط: "_s, u" · returned or line: "_s) +
            QString::number(runsheet.returnedCount + runsheet.unreceivedCount),
        trText(u"التاريخ: "_s, u"Date: "_s) + localTime(when),
    }
        .join(u'\n');
}

RunsheetSettlementTile::RunsheetSettlementTile(Runsheet runsheet, std::optional<QString> courierName, QWidget* parent)
    : AppSectionCard(nullptr, parent), runsheet_(std::move(runsheet)) {
    setObjectName(u"runsheet_settlement_tile"_s);
    setContentPadding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12));
    auto* title = new ThemedText(u"runsheet_settlement_tile_title"_s, [] {
        TextStyle style = AppType::cardTitle();
        style.fontWeight = 700;
        return style;
    });
    title->setText(trText(u"شيت مندوب #"_s, u"Courier runsheet #"_s) + QString::number(runsheet_.id));
    auto* lines = new ThemedText(u"runsheet_settlement_tile_lines"_s, [] { return AppType::secondary(); }, tileLines);
    lines->setText(runsheetSettlementTileLines(runsheet_, courierName));
    // Chooses both the label and the icon below, so the two cannot disagree.
    const bool inspecting = runsheet_.status == RunsheetStatus::returnsReceiving;
    // The callback holds a copy of the id, so it does not reach back into the tile when pressed.
    auto* open =
        withKey(new AppButton(
                    inspecting ? trText(u"فحص"_s, u"Inspect"_s) : trText(u"تصفية"_s, u"Settle"_s),
                    [id = runsheet_.id] { rootContainer().read(routerProvider)->push(runsheetDetailsRoute(id)); },
                    AppButtonVariant::primary),
                u"runsheet_settlement_tile_open"_s);
    open->setCompact(true);
    open->setIcon(materialIcon(inspecting ? u"qr_code_scanner"_s : u"account_balance_wallet"_s,
                               [] { return AppPalette::white; }));
    setChild(Row{Flex{1, Column{title, lines}.spacing(AppSpace::s4)}, Align{Qt::AlignVCenter, open}}
                 .spacing(AppSpace::s12)
                 .build());
}

}  // namespace tarvo
