/*
 * Collects the region names an upload may use, as a map from each normalized governorate name to
 * the set of normalized area names accepted under it. The built-in Egyptian catalogue is laid down
 * first when the app runs for Egypt, then the workbook's own regions sheet adds to it. Both go
 * through RegionsBuilder, so differently spelled forms of a name that normalize alike share one
 * entry.
 */
#include "features/shipment_intake/data/services/bulk_upload_known_regions.h"

#include "core/localization/app_currency_registry.h"
#include "core/spreadsheets/workbook.h"
#include "core/utils/egypt_governorates.h"
#include "features/shipment_intake/data/services/bulk_upload_text_forms.h"

#include <QtCore/QRegularExpression>

namespace tarvo::bulkupload {

namespace {

// Added to the areas of each catalogue governorate and each one listed in column A, so an area
// marked unclear counts as known there.
const QString kUnclearAr = u"غير واضح"_s;
const QString kUnclearEn = u"Unclear"_s;

// A name worth keeping: not blank, no comment ("#..."), no "city"/"code" title, not a bare number.
std::optional<QString> cleanRegionValue(const QString& text) {
    static const QRegularExpression digitsOnly(u"^[0-9]+$"_s);
    const QString value = text.trimmed();
    // The pattern covers the whole value: "12" is dropped, while "6 October" is kept.
    if (value.isEmpty() || value.startsWith(u'#') || digitsOnly.match(value).hasMatch()) return std::nullopt;
    // Compares the whole value, so a real name such as "Nasr City" is not mistaken for a title.
    if (value.compare(u"city"_s, Qt::CaseInsensitive) == 0 || value.compare(u"code"_s, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return value;
}

// of() creates an empty entry for a new name, so merely asking for one makes it known. Use the
// returned reference before the next call, which may insert.
struct RegionsBuilder {
    KnownRegions regions;

    QSet<QString>& of(const QString& name) { return regions[normalizeHeader(name)]; }
    void addToItself(const std::optional<QString>& name) {
        if (name) of(*name).insert(normalizeHeader(*name));
    }
};

void addEgyptCatalogue(RegionsBuilder& builder) {
    for (const EgyptGovernorate& governorate : egyptGovernorates()) {
        QSet<QString> names{normalizeHeader(governorate.nameAr), normalizeHeader(governorate.nameEn),
                            normalizeHeader(kUnclearAr), normalizeHeader(kUnclearEn)};
        for (const QString& area : governorate.areasAr) names.insert(normalizeHeader(area));
        for (const QString& area : governorate.areasEn) names.insert(normalizeHeader(area));
        // Assigns instead of merging, so the catalogue has to go in before the sheet's names or it
        // would wipe them. Either language's governorate name leads to areas in both languages.
        builder.of(governorate.nameAr) = names;
        builder.of(governorate.nameEn) = names;
    }
}

const Sheet* regionsSheet(const Workbook& workbook) {
    for (const Sheet& sheet : workbook.sheets()) {
        const QString name = normalizeHeader(sheet.name());
        // Compared with a normalized name, so the Arabic literal must itself be in normalized
        // spelling; the first matching sheet wins.
        if (name == u"الاقاليم" || name == u"regions") return &sheet;
    }
    return nullptr;
}

QList<int> governorateColumns(const SheetRow& header) {
    // These titles are not normalized before the comparison, so new ones must be written in
    // normalized form.
    static const QStringList titles{u"المحافظه"_s,    u"قائمه المحافظات"_s, u"المدينه / المنطقه"_s,
                                    u"قائمه المدن"_s, u"city / region"_s,   u"regions list"_s};
    QList<int> columns;
    for (const auto& [column, value] : header.cells()) {
        const QString title = normalizeHeader(cellText(value));
        if (titles.contains(title) && !title.contains(u"كود"_s) && !title.contains(u"code"_s)) columns << column;
    }
    return columns;
}

// Columns A and B are read as governorate and area in any layout. Governorates listed elsewhere
// come from the titled columns or, if no title is recognised, from the header cells from H onwards
// and from column E. The sheet must have a first row.
void addRegionsSheet(const Sheet& sheet, RegionsBuilder& builder) {
    constexpr int kFirstListedGovernorateColumn = 7;  // H
    constexpr int kFlatGovernorateColumn = 0;         // A
    constexpr int kFlatAreaColumn = 1;                // B
    constexpr int kLooseGovernorateColumn = 4;        // E
    const QList<int> columns = governorateColumns(sheet.rows().first());
    if (columns.isEmpty())
        for (const auto& [column, value] : sheet.rows().first().cells())
            if (column >= kFirstListedGovernorateColumn) builder.addToItself(cleanRegionValue(cellText(value)));
    for (int r = 1; r < sheet.rowCount(); ++r) {
        const SheetRow& row = sheet.rows()[r];
        for (int column : columns) builder.addToItself(cleanRegionValue(cellText(row.at(column))));
        if (const auto governorate = cleanRegionValue(cellText(row.at(kFlatGovernorateColumn)))) {
            // Repeated rows build up one set: "Giza" with "Dokki" and then "Giza" with "Haram"
            // leaves both areas under Giza. An area beside an unusable governorate is ignored.
            QSet<QString>& areas = builder.of(*governorate);
            areas << normalizeHeader(*governorate) << normalizeHeader(kUnclearAr) << normalizeHeader(kUnclearEn);
            if (const auto area = cleanRegionValue(cellText(row.at(kFlatAreaColumn)))) areas << normalizeHeader(*area);
        }
        if (columns.isEmpty()) builder.addToItself(cleanRegionValue(cellText(row.at(kLooseGovernorateColumn))));
    }
}

}  // namespace

KnownRegions extractKnownRegions(const Workbook& workbook) {
    RegionsBuilder builder;
    if (AppCurrencyRegistry::isEgypt()) addEgyptCatalogue(builder);
    // The row count is checked here because addRegionsSheet reads the first row unconditionally.
    // Outside Egypt and without such a sheet, the result is empty.
    if (const Sheet* sheet = regionsSheet(workbook); sheet && sheet->rowCount() > 0) addRegionsSheet(*sheet, builder);
    // A member of a local object is not moved implicitly on return, so without std::move the map
    // would be copied.
    return std::move(builder.regions);
}

}  // namespace tarvo::bulkupload
