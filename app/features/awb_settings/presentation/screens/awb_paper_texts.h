#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

// The ten paper sizes the settings screen offers, in order (no 58 mm roll).
const QStringList& awbOfferedPaperSizes();
// The selector's entry for an offered size, in the interface language.
QString awbPaperSizeEntry(const QString& paperSize);
// The short name of the summary and the guidance: "A4 ×3", "10x15", ...; "A4" for any other value.
QString awbPaperSizeLabel(const QString& paperSize);

// The four layout styles, in order, and the selector's entry of each.
const QStringList& awbLayoutStyles();
QString awbLayoutStyleEntry(const QString& style);
// The summary's shorter name; "Classic" for any other value.
QString awbLayoutStyleLabel(const QString& style);

// How to print on a paper size (an unknown one reads as A4); thermal rolls come as warnings.
struct AwbPaperGuidance {
    QString text;
    bool warning = false;
};
AwbPaperGuidance awbPaperGuidance(const QString& paperSize);
// The notice's line: the paper's short name, a colon and the guidance.
QString awbPaperGuidanceLine(const QString& paperSize);

}  // namespace tarvo
