#include "features/sacks/presentation/office/sack_search.h"

#include "features/sacks/data/models/sack_codes.h"

namespace tarvo {

SackSearch::SackSearch(QList<Sack> sacks) : sacks_(std::move(sacks)) {
    forms_.reserve(sacks_.size());
    for (const Sack& sack : sacks_)
        forms_.append({normalizeSackCode(sack.code), normalizeSackCode(sack.trackingNumber),
                       normalizeSackCode(sack.place()), normalizeSackCode(sack.merchantName)});
}

QList<Sack> SackSearch::visible(const QString& typed) const {
    const QString wanted = normalizeSackCode(typed);
    if (wanted.isEmpty()) return sacks_;
    QList<Sack> shown;
    for (qsizetype i = 0; i < sacks_.size(); ++i) {
        const Forms& forms = forms_[i];
        if (forms.code == wanted || forms.trackingNumber == wanted || forms.place.contains(wanted) ||
            forms.merchantName.contains(wanted))
            shown.append(sacks_[i]);
    }
    return shown;
}

}  // namespace tarvo
