/*
 * Resolves how a runsheet is printed from the chosen template, the stored "runsheet" design and
 * the caller's switches. The template is settled first, because the defaults for orientation,
 * sizes, stripes and columns depend on it. Each stored setting then replaces its default if it has
 * a usable type, and the amount columns are filtered last, so that the filter covers stored and
 * default columns alike.
 */
#include "features/operations/data/documents/runsheet_design.h"

#include "core/localization/app_locale_registry.h"
#include "core/models/awb_config.h"
#include "core/printing/documents/document_text.h"
#include "core/utils/finite_number.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

using T = RunsheetPrintTemplate;

QString designText(const Json& design, const char* key, const QString& fallback) {
    // A value of only spaces counts as missing and gives the fallback; other values come back
    // trimmed.
    const QString value = anyTextField(presentField(design, key)).value_or(QString()).trimmed();
    return value.isEmpty() ? fallback : value;
}

double designNumber(const Json& design, const char* key, double fallback) {
    const Json* value = presentField(design, key);
    if (!value) return fallback;
    // Numbers are taken as stored, with no range check. A string is parsed, so "9.5" gives 9.5,
    // and one that does not parse gives the fallback, as does any other type.
    if (value->is_number()) return value->get<double>();
    if (value->is_string()) return parseFiniteDouble(value->get<QString>()).value_or(fallback);
    return fallback;
}

bool designFlag(const Json& design, const char* key, bool fallback) {
    const Json* value = presentField(design, key);
    // Only a real JSON boolean counts: the string "true" or the number 1 gives the fallback.
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

T effectiveTemplate(T chosen, const Json& design) {
    // The stored name matters only for the visual choice: `visual` with "compact" stored gives
    // compact, while a chosen `standard` ignores it. An absent or unknown name gives
    // `dataRunSheet`, so the result is never `visual`.
    if (chosen != T::visual) return chosen;
    const QString name = anyTextField(presentField(design, "template")).value_or(QString());
    if (name == u"standard"_s) return T::standard;
    if (name == u"compact"_s) return T::compact;
    if (name == u"cash_review"_s) return T::cashReview;
    return T::dataRunSheet;
}

QStringList defaultColumns(T effective, bool showAddresses) {
    switch (effective) {
    case T::standard: {
        QStringList columns{u"index"_s, u"tracking_number"_s, u"merchant"_s, u"customer_name"_s, u"city"_s};
        // `showAddresses` matters only to this template. The compact and cash review lists have no
        // address column, and the default list includes it regardless.
        if (showAddresses) columns << u"customer_address"_s;
        return columns << u"customer_phone"_s << u"cod"_s << u"status"_s << u"notes"_s;
    }
    case T::compact:
        return {u"index"_s, u"tracking_number"_s, u"customer_name"_s, u"city"_s, u"customer_phone"_s, u"cod"_s,
                u"notes"_s};
    case T::cashReview:
        return {u"index"_s, u"tracking_number"_s, u"customer_name"_s, u"cod"_s, u"actual_collected"_s, u"status"_s,
                u"notes"_s};
    default:
        return {u"index"_s,         u"tracking_number"_s,  u"merchant"_s,
                u"customer_name"_s, u"customer_address"_s, u"customer_phone"_s,
                u"cod"_s,           u"shipping_cost"_s,    u"courier_net"_s,
                u"notes"_s};
    }
}

}  // namespace

QString runsheetTemplateLabel(RunsheetPrintTemplate printTemplate) {
    switch (printTemplate) {
    case T::standard:
        return documentText(u"تفصيلي"_s, u"Standard"_s);
    case T::compact:
        return documentText(u"مختصر"_s, u"Compact"_s);
    case T::cashReview:
        return documentText(u"حسابات"_s, u"Cash Review"_s);
    case T::visual:
        return documentText(u"محرر مرئي"_s, u"Visual Layout"_s);
    // `dataRunSheet` has no case of its own and gets an empty label.
    default:
        return QString();
    }
}

RunsheetDesign RunsheetDesign::read(const std::optional<AwbConfig>& config, RunsheetPrintTemplate chosen,
                                    bool showAddresses, bool showAmounts) {
    // A named local, because `design` may refer to it for the rest of the function. Without a
    // config, or with a "runsheet" entry that is not an object, every lookup runs against this
    // empty object and the defaults apply.
    const Json empty = Json::object();
    const auto stored = config ? config->visualLayout.find("runsheet") : empty.end();
    const Json& design = config && stored != config->visualLayout.end() && stored->is_object() ? *stored : empty;
    RunsheetDesign result;
    result.effective = effectiveTemplate(chosen, design);
    const bool compact = result.effective == T::compact;
    const bool data = result.effective == T::dataRunSheet;
    // The name is trimmed only for the test and used as stored. It serves as the subtitle when the
    // design has none.
    const QString company = config && config->companyName && !config->companyName->trimmed().isEmpty()
                                ? *config->companyName
                                : documentText(u"شركة الشحن"_s, u"Shipping Company"_s);
    result.title = designText(design, "title", QString());
    result.subtitle = designText(design, "subtitle", company);
    result.fontFamily = designText(design, "font_family", u"Cairo"_s);
    result.landscape = designFlag(design, "landscape", result.effective != T::standard);
    result.tableFontSize = designNumber(design, "table_font_size", compact ? 7 : 8);
    // Follows the resolved table size, not the template's default: a stored table size of 9 gives
    // a header of 10, and compact without settings gives 7 and 8.
    result.headerFontSize = designNumber(design, "header_font_size", result.tableFontSize + 1);
    result.pageMargin = designNumber(design, "page_margin", compact ? 12 : 16);
    result.showLogo = designFlag(design, "show_logo", true);
    result.showTotals = designFlag(design, "show_totals", true);
    result.showSignatures = designFlag(design, "show_signatures", true);
    result.zebraRows = designFlag(design, "zebra_rows", data);
    result.showPageNumbers = designFlag(design, "show_page_numbers", true);
    const auto columns = design.find("columns");
    // A stored array replaces the defaults completely, in its own order and whatever
    // `showAddresses` says. An empty array leaves no columns; null or empty entries are skipped,
    // and keys are not checked against a known list.
    if (columns != design.end() && columns->is_array()) {
        for (const Json& entry : *columns) {
            const QString key = anyTextField(entry.is_null() ? nullptr : &entry).value_or(QString());
            if (!key.isEmpty()) result.columns << key;
        }
    } else {
        result.columns = defaultColumns(result.effective, showAddresses);
    }
    // removeAll() also drops repeated keys. Cash review without amounts keeps index,
    // tracking_number, customer_name, status and notes.
    if (!showAmounts)
        for (const QString& money : {u"cod"_s, u"shipping_cost"_s, u"courier_net"_s, u"actual_collected"_s})
            result.columns.removeAll(money);
    return result;
}

}  // namespace tarvo
