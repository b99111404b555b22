#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

// One of Egypt's governorates: its names, the spellings people use for it, and its delivery areas.
// The two area lists are parallel: the n-th Arabic area is the n-th English one.
struct EgyptGovernorate {
    QString nameAr;
    QString nameEn;
    QStringList aliases;  // lower-case Latin transcriptions and a few Arabic variants
    QStringList areasAr;
    QStringList areasEn;
};

// The 27 governorates, Cairo first.
const QList<EgyptGovernorate>& egyptGovernorates();

}  // namespace tarvo
