/*
 * Supplies the fixed sample texts that stand in for shipments in the preview. A table built once
 * holds both languages of every text by column id, and runsheetSampleValue() picks the language on
 * each call, so a language change needs no rebuild. The cash total is added up from the same cells
 * the table shows, which keeps the two in agreement.
 */
#include "features/awb_settings/presentation/widgets/runsheet_sample_rows.h"

#include "core/localization/app_localization_context.h"

#include <QtCore/QHash>
#include <array>

namespace tarvo {

namespace {

struct RunsheetSampleText {
    QString ar;
    QString en;
};
using RunsheetSampleColumn = std::array<RunsheetSampleText, runsheetSampleRowCount>;

RunsheetSampleColumn runsheetSame(const QString& ar, const QString& en) { return {{{ar, en}, {ar, en}, {ar, en}}}; }
// For values that read the same in both languages, such as numbers and codes: each is stored
// twice.
RunsheetSampleColumn runsheetPlain(const QString& a, const QString& b, const QString& c) {
    return {{{a, a}, {b, b}, {c, c}}};
}

// The keys have to equal the runsheet's column ids; a column missing here shows empty cells.
const QHash<QString, RunsheetSampleColumn>& runsheetSamples() {
    static const QHash<QString, RunsheetSampleColumn> samples{
        {u"index"_s, runsheetPlain(u"1"_s, u"2"_s, u"3"_s)},
        {u"tracking_number"_s, runsheetPlain(u"TRV-TEST-0001"_s, u"TRV-TEST-0002"_s, u"TRV-TEST-0003"_s)},
        {u"merchant"_s,
         {{{u"متجر ألف"_s, u"Alpha Store"_s},
           {u"متجر باء"_s, u"Beta Commerce"_s},
           {u"متجر جيم"_s, u"Gamma Retail"_s}}}},
        {u"customer_name"_s,
         {{{u"عميل تجريبي 1"_s, u"Sample Customer 1"_s},
           {u"عميل تجريبي 2"_s, u"Sample Customer 2"_s},
           {u"عميل تجريبي 3"_s, u"Sample Customer 3"_s}}}},
        {u"customer_address"_s,
         {{{u"الحي المركزي - شارع 5"_s, u"Central District - Avenue 5"_s},
           {u"الحي التجاري - مبنى 14"_s, u"Business Park - Building 14"_s},
           {u"الحي الغربي - شارع 9"_s, u"West District - Street 9"_s}}}},
        {u"city"_s, runsheetSame(u"المنطقة المركزية"_s, u"Central Zone"_s)},
        {u"customer_phone"_s, runsheetPlain(u"+966501234567"_s, u"+971501234567"_s, u"+201001234567"_s)},
        {u"cod"_s, runsheetPlain(u"650"_s, u"900"_s, u"550"_s)},
        {u"status"_s, runsheetSame(u"مع المندوب"_s, u"Out for Delivery"_s)},
        {u"notes"_s,
         {{{u"اتصال قبل الوصول"_s, u"Call before arrival"_s},
           {u"قابل للكسر"_s, u"Fragile"_s},
           {u"دفع نقدي"_s, u"Cash on delivery"_s}}}},
    };
    return samples;
}

}  // namespace

QString runsheetSampleValue(const QString& columnId, int row) {
    const auto found = runsheetSamples().constFind(columnId);
    // An unknown column or a row outside the samples gives an empty string, and the row is checked
    // before it is used as an array index.
    if (found == runsheetSamples().constEnd() || row < 0 || row >= runsheetSampleRowCount) return {};
    const RunsheetSampleText& text = (*found)[size_t(row)];
    return trText(text.ar, text.en);
}

double runsheetSampleCashTotal() {
    double total = 0;
    for (int row = 0; row < runsheetSampleRowCount; ++row) total += runsheetSampleValue(u"cod"_s, row).toDouble();
    return total;
}

}  // namespace tarvo
