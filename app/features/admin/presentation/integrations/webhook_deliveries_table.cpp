/*
 * Shows webhook deliveries as a table with a status chip, the receiver's answer and, where
 * allowed, a button to send again. Plain columns get their text from getters on the record model,
 * while status, response and action are built per row by callbacks that read the model's current
 * rows. Pressing the button passes the delivery's id to the onResend function given at
 * construction; the table itself sends nothing and changes no row. Fresh data arrives through
 * setDeliveries, which replaces the whole list.
 */
#include "features/admin/presentation/integrations/webhook_deliveries_table.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/integrations/integration_card_parts.h"
#include "features/admin/presentation/integrations/integrations_texts.h"
#include "features/admin/presentation/integrations/webhook_rules.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// Positions in the cell list given to the model below; inserting or moving a cell there means
// changing these too. The event column is 0 and is written as such in the widths.
constexpr int deliveryStatusColumn = 1;
constexpr int deliveryResponseColumn = 5;
constexpr int deliveryActionColumn = 6;
constexpr int deliveryEventColumnWidth = 190;
constexpr int deliveryStatusColumnWidth = 110;
constexpr int deliveryResponseColumnWidth = 200;
constexpr int deliveryActionColumnWidth = 150;
constexpr int deliveryTableMinWidth = 1040;
constexpr qreal deliveryResponseSize = 13;

QWidget* deliveryStatusCell(const QString& status) {
    const DeliveryStatusLook look = deliveryStatusLook(status);
    auto* chip = withKey(new AppStatusChip(look.label, AppStatusKind::neutral), u"delivery-status"_s);
    // A look without a colour leaves the chip in its neutral kind.
    if (look.colour) chip->setColor(look.colour);
    chip->setDense(true);
    return Row{Align{Qt::AlignVCenter, chip}, Stretch{}}.build();
}

}  // namespace

WebhookDeliveriesTable::WebhookDeliveriesTable(std::function<void(const QString& deliveryId)> onResend, QWidget* parent)
    : View(parent) {
    setObjectName(u"webhook-deliveries"_s);
    using Cell = RecordTableModel<PartnerWebhookDelivery>::Column;
    // Cells with an empty getter are filled by the row widgets further down. A delivery with no
    // HTTP status shows "-" rather than a number.
    model_ = new RecordTableModel<PartnerWebhookDelivery>(
        {Cell{bilingual(u"نوع الحدث"_s, u"Event type"_s), [](const auto& d) { return d.eventType; }, true},
         Cell{bilingual(u"الحالة"_s, u"Status"_s), {}},
         Cell{bilingual(u"كود HTTP"_s, u"HTTP code"_s),
                [](const auto& d) { return d.httpStatus ? QString::number(*d.httpStatus) : u"-"_s; }},
         Cell{bilingual(u"المحاولات"_s, u"Attempts"_s),
                [](const auto& d) { return deliveryAttemptsText(d.attemptCount, d.maxAttempts); }},
         Cell{bilingual(u"التاريخ والوقت"_s, u"Date and time"_s),
                [](const auto& d) { return integrationTimeText(d.createdAt); }},
         Cell{bilingual(u"الاستجابة"_s, u"Response"_s), {}},
         Cell{bilingual(u"إجراء"_s, u"Action"_s), {}}},
        this);
    PremiumDataTable::Options options;
    options.columnWidths = {{0, deliveryEventColumnWidth},
                            {deliveryStatusColumn, deliveryStatusColumnWidth},
                            {deliveryResponseColumn, deliveryResponseColumnWidth},
                            {deliveryActionColumn, deliveryActionColumnWidth}};
    // The fixed widths add up to 190 + 110 + 200 + 150 = 650, leaving 390 of the minimum for the
    // three columns without one.
    options.minTableWidth = deliveryTableMinWidth;
    table_ = withKey(new PremiumDataTable(model_, options), u"webhook-deliveries-table"_s);
    table_->setRowWidgets(deliveryStatusColumn, [this](int row) { return deliveryStatusCell(model_->rows().at(row).status); });
    // One line cut with an ellipsis: a receiver's answer can be long.
    table_->setRowWidgets(deliveryResponseColumn, [this](int row) {
        auto* response = new ThemedText(u"delivery-response"_s, [] { return monospacedStyle(deliveryResponseSize); });
        // The dash stands for a missing summary; one that is present but empty stays empty.
        response->setText(model_->rows().at(row).responseSummary.value_or(u"-"_s));
        // Capped at the column's width, since a longer answer would otherwise ask for more room
        // than the cell has.
        response->setMaximumWidth(deliveryResponseColumnWidth);
        return Row{Align{Qt::AlignVCenter, response}, Stretch{}}.build();
    });
    // onResend is copied into this callback and again into each button, so it outlives the
    // constructor's argument.
    table_->setRowWidgets(deliveryActionColumn, [this, onResend](int row) -> QWidget* {
        const PartnerWebhookDelivery& delivery = model_->rows().at(row);
        // Whether a delivery may be sent again is decided when the cell is built; a row that may
        // not gets an empty widget and so a blank cell.
        if (!delivery.mayBeResent()) return new QWidget;
        // The id is copied because delivery refers into the model's list, which setDeliveries can
        // replace before the button is pressed.
        auto* resend = withKey(new AppButton(trText(u"إعادة إرسال"_s, u"Send again"_s),
                                             [onResend, id = delivery.id] { onResend(id); }, AppButtonVariant::tertiary),
                               u"delivery-resend"_s);
        resend->setIcon(materialIcon(u"replay"_s, [] { return AppPalette::blue600; }));
        resend->setCompact(true);
        return Row{Align{Qt::AlignVCenter, resend}, Stretch{}}.build();
    });
    Column{table_}.attachTo(this);
}

void WebhookDeliveriesTable::setDeliveries(QList<PartnerWebhookDelivery> deliveries) {
    model_->setRows(std::move(deliveries));
}

void WebhookDeliveriesTable::retranslateUi() {
    // This covers the headings, whose texts are kept in both languages. The chips and buttons took
    // their text when they were built, so the rows have to be set again as well.
    model_->relabel();
    // The status chips and buttons are made again in the language now in force.
    model_->setRows(model_->rows());
}

}  // namespace tarvo
