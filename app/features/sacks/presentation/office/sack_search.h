#pragma once

#include "features/sacks/data/models/sack.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <vector>

namespace tarvo {

// The office search over one loaded list, its comparison forms made once per load: a sack is shown
// when the normalised text is its whole code or tracking number, or a part of its place or company.
// A blank search shows every sack, in the loaded order.
class SackSearch {
public:
    SackSearch() = default;
    explicit SackSearch(QList<Sack> sacks);

    const QList<Sack>& sacks() const { return sacks_; }
    QList<Sack> visible(const QString& typed) const;

private:
    QList<Sack> sacks_;
    // Every sack's place and company, normalised, one after the other in one text and each followed by a
    // space: a normalised search holds no space, so no match runs from one into the next, and a keystroke
    // reads one text straight through instead of two small ones a sack.
    QString texts_;
    std::vector<qsizetype> starts_;  // where each sack's part of texts_ starts
    QMultiHash<QString, qsizetype> wholeForms_;  // code and tracking number, normalised, to the sack
};

}  // namespace tarvo
