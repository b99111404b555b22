/*
 * Works out where labels stand on a sheet, how far their lines shrink and what they say, without
 * drawing anything. The functions that take a number per sheet first pass it through
 * sackLabelsPerSheet, so an odd value such as 3 gets the two-a-sheet answer from each of them and
 * they cannot disagree.
 */
#include "features/sacks/presentation/labels/sack_label_sheet.h"

#include "features/sacks/data/models/sack.h"

#include <QtCore/QStringList>
#include <algorithm>

namespace tarvo {

int sackLabelsPerSheet(int asked) { return asked == 1 || asked == 2 || asked == 4 ? asked : 2; }

qreal sackLabelScale(int perSheet) {
    switch (sackLabelsPerSheet(perSheet)) {
    case 1:
        return 1.0;
    case 4:
        return 0.48;
    default:
        return 0.7;
    }
}

bool sackLabelIsWide(int perSheet) { return sackLabelsPerSheet(perSheet) == 2; }

QList<QRectF> sackLabelCells(int perSheet, QSizeF area) {
    const int per = sackLabelsPerSheet(perSheet);
    if (per == 1) return {QRectF(QPointF(0, 0), area)};
    // For the default area this is (805.89 − 28) / 2 = 388.945, and the lower row starts at
    // 416.945.
    const qreal height = (area.height() - sackSheetGutter) / 2;
    const qreal lowerTop = height + sackSheetGutter;
    if (per == 2) return {QRectF(0, 0, area.width(), height), QRectF(0, lowerTop, area.width(), height)};
    const qreal width = (area.width() - sackSheetGutter) / 2;
    const qreal rightLeft = width + sackSheetGutter;
    return {QRectF(rightLeft, 0, width, height), QRectF(0, 0, width, height), QRectF(rightLeft, lowerTop, width, height),
            QRectF(0, lowerTop, width, height)};
}

int sackSheetCount(int sacks, int perSheet) {
    const int per = sackLabelsPerSheet(perSheet);
    // Rounds up, so a partly filled sheet counts: 5 sacks at two a sheet give (5 + 1) / 2 = 3.
    return sacks <= 0 ? 0 : (sacks + per - 1) / per;
}

qreal sackLabelFitScale(qreal naturalWidth, qreal boxWidth, qreal endSpace) {
    // End spaces wider than the box leave no room instead of a negative one, which would turn into
    // a negative scale and mirror the line.
    const qreal room = std::max<qreal>(0, boxWidth - 2 * endSpace);
    // An empty line returns here as well, so the division never meets a zero width.
    if (naturalWidth <= room || naturalWidth <= 0) return 1;
    return room / naturalWidth;
}

SackLabelTexts sackLabelTexts(const Sack& sack, const QString& companyName, QDate today) {
    SackLabelTexts texts;
    texts.company = companyName;
    texts.date = (sack.createdAt ? sack.createdAt->date() : today).toString(u"dd/MM/yyyy"_s);
    const QString city = sack.city.trimmed();
    const QString destination = sack.destination.trimmed();
    texts.mainPlace = city.isEmpty() ? destination : city;
    // With no city the destination is already the main place, so this comparison keeps it from
    // being printed twice.
    if (!destination.isEmpty() && destination != texts.mainPlace) texts.secondPlace = destination;
    QStringList from;
    for (const QString& part : {sack.origin, sack.merchantName})
        if (!part.trimmed().isEmpty()) from << part;
    if (!from.isEmpty()) texts.originLine = u"من: "_s + from.join(u" — "_s);
    if (sack.pieces && *sack.pieces > 1) texts.parcelsLine = u"جواها "_s + QString::number(*sack.pieces) + u" شحنة"_s;
    texts.code = sack.code;
    texts.trackingNumber = sack.trackingNumber;
    return texts;
}

}  // namespace tarvo
