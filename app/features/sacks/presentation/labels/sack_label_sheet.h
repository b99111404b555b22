#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QString>

namespace tarvo {

struct Sack;

// The geometry and words of the sack label sheets, in PDF points, apart from drawing them.

inline constexpr QSizeF sackSheetPage{595.28, 841.89};  // A4 portrait
inline constexpr qreal sackSheetMargin = 18;
inline constexpr QSizeF sackSheetArea{595.28 - 2 * 18, 841.89 - 2 * 18};
inline constexpr qreal sackSheetGutter = 28;  // a 14-point band carrying the cut line, then 14 of space

// 1, 2 or 4 labels a sheet; any other number gives 2.
int sackLabelsPerSheet(int asked);
// The scale of every sheet-dependent size: 1 at one a sheet, 0.7 at two, 0.48 at four.
qreal sackLabelScale(int perSheet);
// Two a sheet lay the destination and the code side by side; one and four stack them.
bool sackLabelIsWide(int perSheet);
// The label cells of one sheet inside its printable area, label 1 first. Rows run right to left, so
// at four a sheet label 1 is at the top right and label 4 at the bottom left.
QList<QRectF> sackLabelCells(int perSheet, QSizeF area = sackSheetArea);
// How many sheets the sacks take (0 for none).
int sackSheetCount(int sacks, int perSheet);
// How much a line of `naturalWidth` is shrunk to stand in `boxWidth` with `endSpace` free at both
// ends: never more than 1, never below 0.
qreal sackLabelFitScale(qreal naturalWidth, qreal boxWidth, qreal endSpace);

// What one label says; every text is Arabic, whatever the interface language.
struct SackLabelTexts {
    QString company;
    QString date;         // dd/MM/yyyy of the registration, or of today without one
    QString mainPlace;    // the city, else the destination
    QString secondPlace;  // the destination when it says more than the main place; else empty
    QString originLine;   // "من: " with the origin and the company that owns the sack; empty when both are blank
    QString parcelsLine;  // "جواها 2 شحنة" for more than one parcel; else empty
    QString code;
    QString trackingNumber;
};

SackLabelTexts sackLabelTexts(const Sack& sack, const QString& companyName, QDate today);

}  // namespace tarvo
