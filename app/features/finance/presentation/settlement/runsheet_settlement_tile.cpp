#include "features/finance/presentation/settlement/runsheet_settlement_tile.h"

#include "core/localization/app_currency.h"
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

constexpr int tileLines = 5;

QString localTime(const QDateTime& time) {
    return QLocale::c().toString(time.toLocalTime(), u"yyyy/MM/dd HH:mm"_s);
}

}  // namespace

QString runsheetSettlementTileLines(const Runsheet& runsheet, const std::optional<QString>& courierName) {
    const double collected =
        runsheet.totalAmountCollected > 0 ? runsheet.totalAmountCollected : runsheet.totalAmountExpected;
    const QDateTime when = runsheet.accountingClosedAt.value_or(runsheet.createdAt);
    return QStringList{
        u"المندوب: "_s + courierName.value_or(u"مش معروف"_s),
        u"الحالة: "_s + runsheetStatusLabel(runsheet.status),
        u"التحصيل: "_s + AppCurrency::format(collected),
        u"اتسلم: "_s + QString::number(runsheet.deliveredCount) + u" · مرتجع أو خط: "_s +
            QString::number(runsheet.returnedCount + runsheet.unreceivedCount),
        u"التاريخ: "_s + localTime(when),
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
    title->setText(u"شيت مندوب #"_s + QString::number(runsheet_.id));
    auto* lines = new ThemedText(u"runsheet_settlement_tile_lines"_s, [] { return AppType::secondary(); }, tileLines);
    lines->setText(runsheetSettlementTileLines(runsheet_, courierName));
    const bool inspecting = runsheet_.status == RunsheetStatus::returnsReceiving;
    auto* open = withKey(new AppButton(
                             inspecting ? u"فحص"_s : u"تصفية"_s,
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
