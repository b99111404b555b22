#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

// One row of the fixed table of Egyptian governorate price tiers, with its market-average delivery price.
struct ZoneTier {
    QString key;
    QString nameAr;
    QString nameEn;
    QStringList governorates;  // Arabic names, in order
    double defaultPrice = 0;   // EGP
    bool preselected = false;
};

// The seven tiers in their fixed order; every one of the 27 governorates appears in exactly one.
const QList<ZoneTier>& zoneTiers();

// A governorate's English name (matched against existing zones), empty for a name not in the table.
QString governorateEnglishName(const QString& arabicName);

}  // namespace tarvo
