/*
 * Finds sacks by typed text over a list prepared once. The constructor joins the normalised places
 * and companies into one long text and hashes whole codes and tracking numbers; visible looks in
 * both, merges the hits by index and copies out those sacks.
 */
#include "features/sacks/presentation/office/sack_search.h"

#include "features/sacks/data/models/sack_codes.h"

#include <algorithm>

namespace tarvo {

SackSearch::SackSearch(QList<Sack> sacks) : sacks_(std::move(sacks)) {
    starts_.reserve(std::size_t(sacks_.size()));
    for (qsizetype i = 0; i < sacks_.size(); ++i) {
        const Sack& sack = sacks_[i];
        starts_.push_back(texts_.size());
        texts_ += normalizeSackCode(sack.place()) + u' ' + normalizeSackCode(sack.merchantName) + u' ';
        wholeForms_.insert(normalizeSackCode(sack.code), i);
        wholeForms_.insert(normalizeSackCode(sack.trackingNumber), i);
    }
}

QList<Sack> SackSearch::visible(const QString& typed) const {
    const QString wanted = normalizeSackCode(typed);
    if (wanted.isEmpty()) return sacks_;
    const QList<qsizetype> whole = wholeForms_.values(wanted);
    std::vector<qsizetype> found(whole.cbegin(), whole.cend());
    for (qsizetype at = texts_.indexOf(wanted); at >= 0;) {
        // Turns a text position into a sack: the last start not after it. With starts 0, 12, 20
        // and a match at 14, upper_bound gives index 2, less one is sack 1.
        const auto sack = std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin() - 1;
        found.push_back(sack);
        if (std::size_t(sack + 1) == starts_.size()) break;
        at = texts_.indexOf(wanted, starts_[std::size_t(sack + 1)]);  // the next sack's part on
    }
    // Sorting restores the loaded order, and unique drops a sack found both ways.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    QList<Sack> shown;
    shown.reserve(qsizetype(found.size()));
    for (const qsizetype i : found) shown.append(sacks_[i]);
    return shown;
}

}  // namespace tarvo
