#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// One column the runsheet designer offers, with its header in both languages.
struct RunsheetColumnDef {
    QString id;
    QString headerAr;
    QString headerEn;
};

// The ten columns in their fixed order, which is also the order of the saved and previewed columns.
const QList<RunsheetColumnDef>& runsheetColumnDefs();
// The nine font families offered, in order.
const QStringList& runsheetFontFamilies();

// The runsheet design as the designer edits it: the object it writes under "runsheet" in the label
// configuration's layout object, which runsheet printing reads.
struct RunsheetLayout {
    QString templateName = u"data_run_sheet"_s;
    QString title = u"Data Run Sheet"_s;
    QString subtitle;
    QString fontFamily = u"Cairo"_s;
    bool landscape = true;
    bool showLogo = true;
    bool showTotals = true;
    bool showSignatures = true;
    bool zebraRows = true;
    bool showPageNumbers = true;
    double headerFontSize = 9;
    double tableFontSize = 8;
    double pageMargin = 16;
    // The chosen column ids; ids without a definition may be held but are never shown or saved.
    QSet<QString> columns{u"index"_s,
                          u"tracking_number"_s,
                          u"merchant"_s,
                          u"customer_name"_s,
                          u"customer_address"_s,
                          u"customer_phone"_s,
                          u"cod"_s,
                          u"notes"_s};

    // The company line a layout falls back on: the trimmed company name, else the generic one.
    static QString defaultSubtitle(const std::optional<QString>& companyName);
    // The complete object of a preset ("standard", "compact", "cash_review"; any other name gives
    // "data_run_sheet"), keeping the font family given.
    static Json preset(const QString& templateName, const QString& fontFamily,
                       const std::optional<QString>& companyName);

    // The design stored in a layout object, read tolerantly: a missing or non-object "runsheet" reads as
    // the data run sheet preset; each missing value, or one of the wrong kind, keeps its default; an
    // unknown font reads as Cairo; an empty or missing column list keeps the initial selection. Never
    // throws, whatever the layout holds.
    static RunsheetLayout read(const Json& visualLayout, const std::optional<QString>& companyName);

    // Takes the preset's template, flags, sizes, texts and columns; the font stays.
    void applyPreset(const QString& templateName, const std::optional<QString>& companyName);
    // The chosen ids that have a definition, in definition order.
    QStringList orderedColumns() const;
    // The 14 keys in their fixed order: texts trimmed, sizes as reals, the ordered columns.
    Json toJson() const;
    // A copy of the layout object (an object even when it was not) with "runsheet" replaced by this design.
    Json savedInto(const Json& visualLayout) const;
};

}  // namespace tarvo
