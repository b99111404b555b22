#pragma once

#include <QtCore/QString>

#include <span>

namespace tarvo {

// The fixed texts of the seller wording: a shop that hands its parcels to outside shipping companies
// reads "carrier" where a courier company reads "courier".

struct PhraseReplacement {
    QString find;
    QString replacement;
};

struct SellerStatusLabel {
    QString statusCode;
    QString arabic;
    QString english;
};

// The two names of the courier application, never rewritten; a phrase's index marks its place while
// the rest of a text is rewritten.
std::span<const QString> protectedSellerPhrases();

// Whole phrases rewritten before single words, in this order.
std::span<const PhraseReplacement> sellerPhraseReplacements();

// Status labels that read differently for a seller; nothing for every other status code.
const SellerStatusLabel* sellerStatusLabel(const QString& statusCode);

}  // namespace tarvo
