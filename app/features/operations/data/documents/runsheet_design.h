#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

struct AwbConfig;

// The print layouts of a runsheet, in their fixed order; `visual` takes the layout from the saved design.
enum class RunsheetPrintTemplate { dataRunSheet, standard, compact, cashReview, visual };

// The label of a template in the current language ("Visual Layout"); empty for the data run sheet.
QString runsheetTemplateLabel(RunsheetPrintTemplate printTemplate);

// The runsheet design saved in the configuration's layout, read with the defaults of the effective
// template. Each value that is missing or unreadable falls back on its own: texts are trimmed and an
// empty one takes the default, numbers may be sent as text, flags only as JSON booleans.
struct RunsheetDesign {
    RunsheetPrintTemplate effective = RunsheetPrintTemplate::dataRunSheet;
    QString title;  // empty: the template's own title
    QString subtitle;
    QString fontFamily;
    bool landscape = true;
    double tableFontSize = 8;
    double headerFontSize = 9;
    double pageMargin = 16;
    bool showLogo = true;
    bool showTotals = true;
    bool showSignatures = true;
    bool zebraRows = true;
    bool showPageNumbers = true;
    QStringList columns;  // keys, in print order

    static RunsheetDesign read(const std::optional<AwbConfig>& config, RunsheetPrintTemplate chosen, bool showAddresses,
                               bool showAmounts);
};

}  // namespace tarvo
