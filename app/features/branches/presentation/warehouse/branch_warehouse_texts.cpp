/*
 * Puts the warehouse tab's values into ready texts, each function working from its arguments
 * alone. The courier and merchant functions go from the preferred name to the next choice and end
 * in a fixed text, so none of them returns an empty string.
 */
#include "features/branches/presentation/warehouse/branch_warehouse_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/branches/data/models/branch_page_result.h"
#include "features/branches/data/models/branch_warehouse_models.h"

#include <algorithm>

namespace tarvo {

namespace {

constexpr qint64 mostPages = 9999;

// An empty string counts as missing, just like no value, so both lead to the fallback.
bool hasText(const std::optional<QString>& text) { return text && !text->isEmpty(); }

}  // namespace

// Adding size - 1 before dividing rounds up: with 20 a page, a total of 41 gives 60 / 20 = 3. A
// total of 0 gives 0 and is raised to 1, and a negative one counts as 0.
qint64 warehousePageCount(qint64 total) {
    const qint64 size = BranchPageResult<BranchWarehouseShipmentItem>::defaultPageSize;
    return std::clamp<qint64>((std::max<qint64>(total, 0) + size - 1) / size, 1, mostPages);
}

QString warehousePagerText(qint64 total, qint64 page) {
    return u"إجمالي الشحنات: %1 (صفحة %2 من %3)"_s.arg(total).arg(page).arg(warehousePageCount(total));
}

QString warehouseCopiedText(const QString& trackingNumber, bool fromTable) {
    return (fromTable ? u"تم نسخ رقم الشحنة: "_s : u"تم نسخ: "_s) + trackingNumber;
}

QString warehouseRunsheetLink(qint64 runsheetId) { return u"شيت #"_s + QString::number(runsheetId); }

QString warehouseCreatedText(const QDateTime& createdAt) { return createdAt.toString(u"yyyy/MM/dd HH:mm"_s); }

QString warehouseCourierCell(const BranchWarehouseShipmentItem& row) {
    if (hasText(row.courierName)) return *row.courierName;
    return row.hasCourier() ? u"عليها مندوب"_s : u"-"_s;
}

// Doesn't ask hasCourier(), so it suits only rows that have a courier.
QString warehouseCourierLine(const BranchWarehouseShipmentItem& row) {
    return hasText(row.courierName) ? u"المندوب: "_s + *row.courierName : u"عليها مندوب"_s;
}

QString warehouseMerchantCell(const BranchWarehouseShipmentItem& row) {
    if (hasText(row.storeName)) return *row.storeName;
    if (hasText(row.merchantName)) return *row.merchantName;
    return u"-"_s;
}

QString warehouseAmountLine(const QString& amount) { return trText(u"المبلغ: "_s, u"Amount: "_s) + amount; }

QString warehousePrintFailedText(const QString& reason) { return u"البوليصة ماتطبعتش: "_s + reason; }

}  // namespace tarvo
