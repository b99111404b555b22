/*
 * Reads a runsheet design out of a stored layout object, fills it from presets and writes it back.
 * Two fixed tables drive this: the preset rows and the column definitions. read() parses the
 * stored object or, without one, a preset built as JSON, so both cases take the same path.
 * applyPreset() sets the fields straight from a preset row. On the way out savedInto() calls
 * toJson(), which takes its columns from orderedColumns(), so ids without a definition stop there.
 */
#include "features/awb_settings/data/models/runsheet_layout.h"

#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

// What differs between presets; the flags that are true in all of them are set by preset() and
// applyPreset() instead. The rows below are filled by position, so the field order here must match
// them.
struct RunsheetPresetRow {
    QString templateName;
    QString title;
    bool landscape;
    bool zebraRows;
    int headerFontSize;
    int tableFontSize;
    int pageMargin;
    QStringList columns;
};

// Built once on first use and never changed, so the row references that runsheetPresetFor() hands
// out stay valid.
const QList<RunsheetPresetRow>& runsheetPresetRows() {
    static const QList<RunsheetPresetRow> rows{
        {u"standard"_s,
         u"شيت تسليم المندوب"_s,
         false,
         false,
         9,
         8,
         16,
         {u"index"_s, u"tracking_number"_s, u"merchant"_s, u"customer_name"_s, u"city"_s, u"customer_phone"_s, u"cod"_s,
          u"status"_s, u"notes"_s}},
        {u"compact"_s,
         u"شيت مندوب مختصر"_s,
         true,
         false,
         8,
         7,
         12,
         {u"index"_s, u"tracking_number"_s, u"customer_name"_s, u"city"_s, u"customer_phone"_s, u"cod"_s, u"notes"_s}},
        {u"cash_review"_s,
         u"شيت مراجعة عهدة المندوب"_s,
         true,
         false,
         9,
         8,
         16,
         {u"index"_s, u"tracking_number"_s, u"customer_name"_s, u"cod"_s, u"actual_collected"_s, u"status"_s,
          u"notes"_s}},
        {u"data_run_sheet"_s,
         u"Data Run Sheet"_s,
         true,
         true,
         9,
         8,
         16,
         {u"index"_s, u"tracking_number"_s, u"merchant"_s, u"customer_name"_s, u"customer_address"_s,
          u"customer_phone"_s, u"cod"_s, u"shipping_cost"_s, u"courier_net"_s, u"notes"_s}},
    };
    return rows;
}

// The match is exact and case-sensitive: "compact" finds its row, "Compact" gets the fallback.
const RunsheetPresetRow& runsheetPresetFor(const QString& templateName) {
    for (const RunsheetPresetRow& row : runsheetPresetRows())
        if (row.templateName == templateName) return row;
    // The fallback is whichever row stands last, so "data_run_sheet" must stay at the end of the
    // table.
    return runsheetPresetRows().back();
}

// The stored value as text (a number as its digits); nothing when it is absent or null.
std::optional<QString> runsheetStoredText(const Json& object, const char* key) {
    return anyTextField(presentField(object, key));
}

// Leaves the flag as it was unless the value is a real boolean: a stored 1 or "true" changes
// nothing. Checking the kind before get() keeps read() from throwing.
void readRunsheetFlag(const Json& object, const char* key, bool& flag) {
    if (const Json* value = presentField(object, key); value && value->is_boolean()) flag = value->get<bool>();
}

// Integers and reals both count, so a stored 9 reads as 9.0, while the text "9" leaves the default
// in place.
void readRunsheetSize(const Json& object, const char* key, double& size) {
    if (const Json* value = presentField(object, key); value && value->is_number()) size = value->get<double>();
}

}  // namespace

// Both a filter and an order: a column missing here is dropped by orderedColumns(), and moving a
// row moves that column in the saved list.
const QList<RunsheetColumnDef>& runsheetColumnDefs() {
    static const QList<RunsheetColumnDef> columns{
        {u"index"_s, u"م"_s, u"#"_s},
        {u"tracking_number"_s, u"رقم الشحنة"_s, u"Tracking No."_s},
        {u"merchant"_s, u"الراسل"_s, u"Merchant"_s},
        {u"customer_name"_s, u"المرسل إليه"_s, u"Recipient"_s},
        {u"customer_address"_s, u"العنوان"_s, u"Address"_s},
        {u"city"_s, u"المسار"_s, u"Zone / City"_s},
        {u"customer_phone"_s, u"تليفون"_s, u"Phone"_s},
        {u"cod"_s, u"التحصيل"_s, u"COD Amount"_s},
        {u"status"_s, u"الحالة"_s, u"Status"_s},
        {u"notes"_s, u"ملاحظات"_s, u"Notes"_s},
    };
    return columns;
}

// "Cairo" must stay in this list, because read() falls back on it for any family not found here.
const QStringList& runsheetFontFamilies() {
    static const QStringList families{u"Cairo"_s, u"Tajawal"_s,          u"Almarai"_s,
                                      u"Amiri"_s, u"Noto Kufi Arabic"_s, u"Noto Naskh Arabic"_s,
                                      u"Arial"_s, u"Tahoma"_s,           u"Times New Roman"_s};
    return families;
}

// A name of blanks only counts as no name, since the test comes after trimming.
QString RunsheetLayout::defaultSubtitle(const std::optional<QString>& companyName) {
    const QString name = companyName.value_or(QString()).trimmed();
    return name.isEmpty() ? u"شركة الشحن"_s : name;
}

// Writes the template name of the row found, not the one asked for, so an unknown name is recorded
// as "data_run_sheet". The columns go in as the row lists them, including ids without a
// definition.
Json RunsheetLayout::preset(const QString& templateName, const QString& fontFamily,
                            const std::optional<QString>& companyName) {
    const RunsheetPresetRow& row = runsheetPresetFor(templateName);
    return Json{{"template", row.templateName},
                {"title", row.title},
                {"subtitle", defaultSubtitle(companyName)},
                {"font_family", fontFamily},
                {"landscape", row.landscape},
                {"show_logo", true},
                {"show_totals", true},
                {"show_signatures", true},
                {"zebra_rows", row.zebraRows},
                {"show_page_numbers", true},
                {"header_font_size", row.headerFontSize},
                {"table_font_size", row.tableFontSize},
                {"page_margin", row.pageMargin},
                {"columns", row.columns}};
}

RunsheetLayout RunsheetLayout::read(const Json& visualLayout, const std::optional<QString>& companyName) {
    RunsheetLayout layout;
    // The layout may be null, an array or plain text, so its kind is checked before a key is
    // looked up.
    const Json* stored = visualLayout.is_object() ? objectField(visualLayout, "runsheet") : nullptr;
    // The preset is given the layout's initial font, Cairo. Its ten columns include
    // "shipping_cost" and "courier_net", which have no definition, so orderedColumns() later
    // returns the other eight.
    const Json design = stored ? *stored : preset(u"data_run_sheet"_s, layout.fontFamily, companyName);
    layout.templateName = runsheetStoredText(design, "template").value_or(u"data_run_sheet"_s);
    layout.fontFamily = runsheetStoredText(design, "font_family").value_or(u"Cairo"_s);
    if (!runsheetFontFamilies().contains(layout.fontFamily)) layout.fontFamily = u"Cairo"_s;
    readRunsheetFlag(design, "landscape", layout.landscape);
    readRunsheetFlag(design, "show_logo", layout.showLogo);
    readRunsheetFlag(design, "show_totals", layout.showTotals);
    readRunsheetFlag(design, "show_signatures", layout.showSignatures);
    readRunsheetFlag(design, "zebra_rows", layout.zebraRows);
    readRunsheetFlag(design, "show_page_numbers", layout.showPageNumbers);
    readRunsheetSize(design, "header_font_size", layout.headerFontSize);
    readRunsheetSize(design, "table_font_size", layout.tableFontSize);
    readRunsheetSize(design, "page_margin", layout.pageMargin);
    layout.title = runsheetStoredText(design, "title").value_or(u"Data Run Sheet"_s);
    layout.subtitle = runsheetStoredText(design, "subtitle").value_or(defaultSubtitle(companyName));
    if (const Json* columns = presentField(design, "columns"); columns && columns->is_array() && !columns->empty()) {
        // The initial selection is dropped only once a non-empty list is known to exist. Null
        // entries are skipped, so a list holding nothing but nulls leaves no column chosen.
        layout.columns.clear();
        for (const Json& id : *columns)
            if (const std::optional<QString> text = anyTextField(id.is_null() ? nullptr : &id)) layout.columns << *text;
    }
    return layout;
}

void RunsheetLayout::applyPreset(const QString& name, const std::optional<QString>& companyName) {
    const RunsheetPresetRow& row = runsheetPresetFor(name);
    templateName = name;
    landscape = row.landscape;
    showLogo = showTotals = showSignatures = showPageNumbers = true;
    zebraRows = row.zebraRows;
    headerFontSize = row.headerFontSize;
    tableFontSize = row.tableFontSize;
    pageMargin = row.pageMargin;
    title = row.title;
    subtitle = defaultSubtitle(companyName);
    // The set drops duplicates and the row's order; orderedColumns() restores an order from the
    // definitions.
    columns = QSet<QString>(row.columns.begin(), row.columns.end());
}

// Walks the definitions rather than the set, because a QSet has no stable order. After the
// "cash_review" preset the set holds seven ids; "actual_collected" has no definition, so six come
// back, from "index" to "notes".
QStringList RunsheetLayout::orderedColumns() const {
    QStringList ordered;
    for (const RunsheetColumnDef& column : runsheetColumnDefs())
        if (columns.contains(column.id)) ordered << column.id;
    return ordered;
}

Json RunsheetLayout::toJson() const {
    return Json{{"template", templateName},
                {"title", title.trimmed()},
                {"subtitle", subtitle.trimmed()},
                {"font_family", fontFamily},
                {"landscape", landscape},
                {"show_logo", showLogo},
                {"show_totals", showTotals},
                {"show_signatures", showSignatures},
                {"zebra_rows", zebraRows},
                {"show_page_numbers", showPageNumbers},
                {"header_font_size", headerFontSize},
                {"table_font_size", tableFontSize},
                {"page_margin", pageMargin},
                {"columns", orderedColumns()}};
}

// Works on a copy, so the caller's object is unchanged. The old "runsheet" is replaced whole, not
// merged: a key in it that toJson() does not write is gone after the save.
Json RunsheetLayout::savedInto(const Json& visualLayout) const {
    Json saved = visualLayout.is_object() ? visualLayout : Json::object();
    saved["runsheet"] = toJson();
    return saved;
}

}  // namespace tarvo
