#pragma once

#include "features/sacks/data/models/sack.h"

#include <QtCore/QList>
#include <QtCore/QString>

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
    struct Forms {
        QString code;
        QString trackingNumber;
        QString place;
        QString merchantName;
    };

    QList<Sack> sacks_;
    QList<Forms> forms_;
};

}  // namespace tarvo
