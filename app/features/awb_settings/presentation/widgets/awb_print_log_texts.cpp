/*
 * Turns the fields of a print log row into display text, each with a fallback for what is absent.
 * Rows are untyped JSON, so whether one is an object is checked before a field is looked up.
 */
#include "features/awb_settings/presentation/widgets/awb_print_log_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/json_record_fields.h"

#include <QtCore/QDateTime>

namespace tarvo {

namespace {

QString awbPrintLogText(const Json& row, const char* key) {
    if (!row.is_object()) return {};
    return anyTextField(presentField(row, key)).value_or(QString());
}

}  // namespace

QString awbPrintTypeLabel(const Json& row) {
    // A row without a type gives an empty string here, matches none of the names and ends as a
    // single print.
    const QString type = awbPrintLogText(row, "print_type");
    if (type == u"bulk") return trText(u"طباعة جماعية"_s, u"Batch Print"_s);
    if (type == u"reprint") return trText(u"إعادة طباعة"_s, u"Reprint"_s);
    if (type == u"return") return u"Return AWB"_s;
    return trText(u"طباعة مفردة"_s, u"Single Print"_s);
}

QString awbPrintDateText(const Json& row) {
    const std::optional<QDateTime> printed =
        row.is_object() ? lenientDateTimeField(presentField(row, "printed_at")) : std::nullopt;
    if (!printed) return u"-"_s;
    return printed->toLocalTime().toString(u"yyyy/MM/dd"_s);
}

QString awbPrintNumberText(const Json& row) {
    if (!row.is_object() || !presentField(row, "awb_number")) return u"-"_s;
    return awbPrintLogText(row, "awb_number");
}

QString awbPrintCopiesText(const Json& row) {
    QString copies = awbPrintLogText(row, "copy_count");
    // Covers an absent count and one that cannot be read as text, as both arrive here empty.
    if (copies.isEmpty()) copies = u"1"_s;
    return copies + trText(u" نسخة"_s, u" copies"_s);
}

}  // namespace tarvo
