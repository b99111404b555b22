/*
 * Shows the accepted rows of a bulk upload in a read-only table under a strip with an icon, a
 * title and a count. The constructor builds the widgets, then fillRows writes the cells from the
 * JSON records, then retranslateUi sets the words. Payer and service cells keep their raw code in
 * Qt::UserRole, which lets retranslateUi label and colour the tags again without the records. The
 * column numbers are shared by fillRows, retranslateUi and the header labels, so moving a column
 * means changing all three.
 */
#include "features/shipment_intake/presentation/bulk_upload/bulk_upload_preview_table.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/style_sheet_values.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>
#include <cmath>

namespace tarvo {

namespace {

// Must equal the number of header labels in retranslateUi; fillRows writes columns 0 to 9.
constexpr int previewColumnCount = 10;
constexpr int previewIconSize = 18;  // the strip's table icon
constexpr int previewPinSize = 16;   // the pin mark of a row

// Treats a null member like a missing one. The pointer leads into the row itself, so it holds only
// as long as that record lives unchanged.
const Json* uploadPreviewField(const Json& row, const char* key) {
    const auto found = row.find(key);
    return found == row.end() || found->is_null() ? nullptr : &*found;
}

QString uploadPreviewText(const Json& row, const char* key) {
    const Json* value = uploadPreviewField(row, key);
    return value ? jsonText(*value) : QString();
}

// The look of a payer or service tag: its text in the current language and its colour.
struct PreviewTag {
    QString text;
    quint32 colour;
};

PreviewTag previewServiceTag(const QString& service) {
    if (service == u"zazudiz") return {trText(u"سريع"_s, u"Zazudiz"_s), AppPalette::red500};
    if (service == u"same_day") return {trText(u"نفس اليوم"_s, u"Same Day"_s), AppPalette::amber500};
    // Any other code, "standard" included, is shown as Standard.
    return {trText(u"عادي"_s, u"Standard"_s), AppPalette::emerald500};
}

PreviewTag previewPayerTag(const QString& payer) {
    if (payer == u"merchant") return {trText(u"تاجر"_s, u"Merchant"_s), AppPalette::blue600};
    if (payer == u"customer") return {trText(u"عميل"_s, u"Customer"_s), AppPalette::amber500};
    if (payer == u"prepaid") return {trText(u"مدفوع"_s, u"Prepaid"_s), AppPalette::emerald500};
    if (payer == u"credit") return {trText(u"آجل"_s, u"Credit"_s), AppPalette::sky500};
    // An unknown payer is shown by its own code in a neutral colour, so an unexpected value stays
    // visible.
    return {payer, AppPalette::slate600};
}

// A round pin, crossed out when the row has no full position.
QIcon previewPinIcon(bool located) {
    QPixmap pixmap(previewPinSize, previewPinSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = QColor::fromRgba(located ? AppPalette::emerald500 : AppPalette::grey500);
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    // The ring spans 3 to 13 across and 2 to 12 down, and the short line from 12 to 15 below it
    // makes the point, all within the 16 pixel square.
    painter.drawEllipse(QRectF(3, 2, 10, 10));
    painter.drawLine(QPointF(8, 12), QPointF(8, 15));
    if (!located) painter.drawLine(QPointF(2, 2), QPointF(14, 14));
    return QIcon(pixmap);
}

// A tag centred in its cell, so it keeps its own width when the column is wider.
QWidget* previewTagCell(const QString& key) {
    // The chip starts without a label or colour; retranslateUi finds it inside the cell and sets
    // both.
    auto* chip = withKey(new AppStatusChip, key);
    chip->setDense(true);
    auto* cell = new QWidget;
    Center{chip}.padding(AppSpace::s2).attachTo(cell);
    return cell;
}

QTableWidgetItem* uploadPreviewItem(const QString& text, bool centred = false) {
    auto* item = new QTableWidgetItem(text);
    // Enabled is the only flag, so the cell looks normal but can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    if (centred) item->setTextAlignment(Qt::AlignCenter);
    return item;
}

}  // namespace

// A missing value reads as "0", and a value that is not a number is shown as its text. Whole
// numbers lose their decimals and others get two: 250.0 gives "250" and 99.5 gives "99.50".
QString formatUploadMoney(const Json* value) {
    if (!value || value->is_null()) return u"0"_s;
    if (!value->is_number()) return jsonText(*value);
    const double amount = value->get<double>();
    if (amount == std::trunc(amount)) return QString::number(amount, 'f', 0);
    return QString::number(amount, 'f', 2);
}

// Title and badge count all the rows, while the table lists at most listedRows of them, so a large
// upload does not create a widget-heavy table of full length.
BulkUploadPreviewTable::BulkUploadPreviewTable(const QList<Json>& rows, QWidget* parent)
    : View(parent),
      count_(rows.size()),
      title_(new ThemedText(u"upload-preview-title"_s, [] { return AppType::cardTitle(); })),
      badge_(withKey(new AppStatusChip(QString::number(rows.size())), u"upload-preview-count"_s)),
      table_(withKey(new QTableWidget(int(std::min<qsizetype>(rows.size(), listedRows)), previewColumnCount),
                     u"upload-preview-table"_s)) {
    setObjectName(u"upload-preview"_s);
    badge_->setColor(AppPalette::emerald500);
    badge_->setDense(true);
    auto* icon = new TintedIconView(materialIcon(u"table_view"_s, [] { return AppPalette::blue600; }), previewIconSize,
                                    [] { return AppPalette::blue600; });
    table_->verticalHeader()->hide();
    table_->setAlternatingRowColors(true);
    table_->setShowGrid(true);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->horizontalHeader()->setStyleSheet(
        u"QHeaderView::section { background: %1; color: %2; font-weight: bold; "
        "padding: %3; border: none; }"_s.arg(cssColor(AppPalette::blue600), cssColor(AppPalette::white),
                                             cssPx(AppSpace::s6)));
    table_->setAccessibleName(u"upload-preview-table"_s);
    // Has to come before retranslateUi, which reads the codes that this call stores in the cells.
    fillRows(rows);
    // The table sits in the Flex and takes the height the strip leaves over.
    Column{Row{icon, title_, badge_, Stretch{}}.spacing(AppSpace::s8), Flex{1, table_}}
        .spacing(AppSpace::s8)
        .attachTo(this);
    retranslateUi();
}

void BulkUploadPreviewTable::retranslateUi() {
    title_->setText(trText(u"معاينة: %1 صف سليم"_s, u"Preview: %1 valid rows"_s).arg(count_));
    const QString currency = AppCurrencyBuildContext().currencyLabel();
    // The labels go by position, so they must stay in the column order used by fillRows.
    table_->setHorizontalHeaderLabels(
        {u"#"_s, trText(u"الاسم"_s, u"Customer"_s), trText(u"الهاتف"_s, u"Phone"_s),
         trText(u"المدينة / المنطقة"_s, u"City / Region"_s), trText(u"التحصيل (%1)"_s, u"COD (%1)"_s).arg(currency),
         trText(u"الشحن (%1)"_s, u"Shipping (%1)"_s).arg(currency), trText(u"الدافع"_s, u"Payer"_s),
         trText(u"منتجات"_s, u"Items"_s), trText(u"الموقع"_s, u"Pin"_s), trText(u"الخدمة"_s, u"Service"_s)});
    for (int row = 0; row < table_->rowCount(); ++row) {
        // Column 6 holds the payer tag and column 9 the service tag.
        for (const int column : {6, 9}) {
            QWidget* cell = table_->cellWidget(row, column);
            // A row without a payer has a plain "-" in column 6 and no chip to update.
            if (!cell) continue;
            auto* tag = cell->findChild<AppStatusChip*>();
            const QString value = table_->item(row, column)->data(Qt::UserRole).toString();
            const PreviewTag look = column == 9 ? previewServiceTag(value) : previewPayerTag(value);
            tag->setLabel(look.text);
            tag->setColor(look.colour);
        }
    }
}

void BulkUploadPreviewTable::fillRows(const QList<Json>& rows) {
    // Counts by the table, not the list. The table has no more rows than the list, so the index
    // stays in range.
    for (int row = 0; row < table_->rowCount(); ++row) {
        const Json& record = rows[row];
        // Numbering starts at 1 and follows the order of the list given, not any row number of the
        // uploaded file.
        auto* position = uploadPreviewItem(QString::number(row + 1), true);
        QFont bold = position->font();
        bold.setBold(true);
        position->setFont(bold);
        position->setForeground(QColor::fromRgba(AppPalette::blue600));
        table_->setItem(row, 0, position);
        table_->setItem(row, 1, uploadPreviewItem(uploadPreviewText(record, "customer_name")));
        table_->setItem(row, 2, uploadPreviewItem(uploadPreviewText(record, "customer_phone")));
        table_->setItem(row, 3, uploadPreviewItem(uploadPreviewText(record, "city")));
        table_->setItem(row, 4,
                        uploadPreviewItem(formatUploadMoney(uploadPreviewField(record, "amount_to_collect")), true));
        table_->setItem(row, 5,
                        uploadPreviewItem(formatUploadMoney(uploadPreviewField(record, "shipping_cost")), true));
        // Shows how many entries the list has; a missing member or one that is not an array counts
        // as 0.
        const Json* items = uploadPreviewField(record, "_items");
        table_->setItem(row, 7,
                        uploadPreviewItem(QString::number(items && items->is_array() ? items->size() : 0), true));
        // Both coordinates must be present and not null. The values are not looked at, so a
        // latitude of 0 still counts as located.
        const bool located =
            uploadPreviewField(record, "customer_latitude") && uploadPreviewField(record, "customer_longitude");
        auto* pin = uploadPreviewItem({}, true);
        pin->setIcon(previewPinIcon(located));
        // The icon carries no text, so the cell gives its meaning to assistive tools through this
        // role.
        pin->setData(Qt::AccessibleTextRole, located ? u"located"_s : u"no location"_s);
        table_->setItem(row, 8, pin);
        const QString payer = uploadPreviewText(record, "shipping_payer");
        if (payer.isEmpty()) {
            table_->setItem(row, 6, uploadPreviewItem(u"-"_s, true));
        } else {
            // The item's own text stays empty because the chip lies over the cell, and text
            // beneath it would show through. The item just carries the code.
            auto* payerItem = uploadPreviewItem({});
            payerItem->setData(Qt::UserRole, payer);
            table_->setItem(row, 6, payerItem);
            table_->setCellWidget(row, 6, previewTagCell(u"upload-preview-payer"_s));
        }
        const QString service = uploadPreviewText(record, "service_type");
        auto* serviceItem = uploadPreviewItem({});
        // A record without a service is stored as "standard", so each row has a service tag,
        // unlike the payer column.
        serviceItem->setData(Qt::UserRole, service.isEmpty() ? u"standard"_s : service);
        table_->setItem(row, 9, serviceItem);
        table_->setCellWidget(row, 9, previewTagCell(u"upload-preview-service"_s));
    }
}

}  // namespace tarvo
