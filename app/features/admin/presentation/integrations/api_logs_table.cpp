/*
 * Builds the request log as one table over a record model and fills it from a list handed in
 * whole. Plain columns take their text from getters on the model, while the method and status
 * columns are drawn by row widget callbacks that read the model's current rows. New logs go
 * through setLogs into the model, so the callbacks look up whatever list is in force when a cell
 * is built. A language change relabels the model and leaves the rows alone.
 */
#include "features/admin/presentation/integrations/api_logs_table.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/status/app_status_chip.h"
#include "features/admin/presentation/integrations/integrations_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// These indexes must match the order of the cells given to the model in the constructor; moving a
// cell there without changing them puts the pills and widths on the wrong column.
constexpr int logMethodColumn = 0;
constexpr int logPathColumn = 1;
constexpr int logStatusColumn = 2;
constexpr int logMethodColumnWidth = 100;
constexpr int logPathColumnWidth = 300;
constexpr int logStatusColumnWidth = 110;
constexpr int logTableMinWidth = 900;

// Both ranges include their ends and everything else falls through to danger: 204 is success, 404
// is warning, and 302, 500 or 0 are danger.
AppStatusKind logStatusKind(qint64 code) {
    if (code >= 200 && code <= 299) return AppStatusKind::success;
    if (code >= 400 && code <= 499) return AppStatusKind::warning;
    return AppStatusKind::danger;
}

QWidget* logPillCell(AppStatusChip* chip) {
    chip->setDense(true);
    return Row{Align{Qt::AlignVCenter, chip}, Stretch{}}.build();
}

}  // namespace

std::optional<quint32> apiLogMethodColour(const QString& method) {
    if (method == u"POST"_s) return AppPalette::blue600;
    if (method == u"GET"_s) return AppPalette::sky500;
    if (method == u"DELETE"_s) return AppPalette::red500;
    return std::nullopt;
}

ApiLogsTable::ApiLogsTable(QWidget* parent) : View(parent) {
    setObjectName(u"api-logs"_s);
    using Cell = RecordTableModel<PartnerApiLog>::Column;
    // Method and Status code have empty getters because their content comes from the setRowWidgets
    // callbacks below.
    model_ = new RecordTableModel<PartnerApiLog>(
        {Cell{[] { return u"Method"_s; }, {}},
         Cell{bilingual(u"المسار"_s, u"Path"_s), [](const PartnerApiLog& log) { return log.path; }, true},
         Cell{bilingual(u"كود الحالة"_s, u"Status code"_s), {}},
         Cell{bilingual(u"المدة"_s, u"Duration"_s), [](const PartnerApiLog& log) { return durationText(log.durationMs); }},
         Cell{bilingual(u"رقم الطلب"_s, u"Request ID"_s),
              [](const PartnerApiLog& log) { return shortRequestId(log.requestId); }, true},
         Cell{bilingual(u"الوقت"_s, u"Time"_s), [](const PartnerApiLog& log) { return integrationTimeText(log.createdAt); }}},
        this);
    PremiumDataTable::Options options;
    options.columnWidths = {
        {logMethodColumn, logMethodColumnWidth}, {logPathColumn, logPathColumnWidth}, {logStatusColumn, logStatusColumnWidth}};
    // The fixed widths add up to 100 + 300 + 110 = 510, which leaves 390 of the minimum width for
    // the three columns without one.
    options.minTableWidth = logTableMinWidth;
    table_ = withKey(new PremiumDataTable(model_, options), u"api-logs-table"_s);
    table_->setRowWidgets(logMethodColumn, [this](int row) {
        const QString& method = model_->rows().at(row).method;
        auto* chip = withKey(new AppStatusChip(method, AppStatusKind::neutral), u"api-log-method"_s);
        chip->setColor(apiLogMethodColour(method));
        return logPillCell(chip);
    });
    table_->setRowWidgets(logStatusColumn, [this](int row) {
        const qint64 code = model_->rows().at(row).statusCode;
        return logPillCell(withKey(new AppStatusChip(QString::number(code), logStatusKind(code)), u"api-log-status"_s));
    });
    Column{table_}.attachTo(this);
}

void ApiLogsTable::setLogs(QList<PartnerApiLog> logs) { model_->setRows(std::move(logs)); }

// Relabelling is enough here: the pills show the raw method and the number, neither of which
// depends on the language.
void ApiLogsTable::retranslateUi() { model_->relabel(); }

}  // namespace tarvo
