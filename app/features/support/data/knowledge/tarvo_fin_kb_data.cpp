/*
 * Joins the three parts of the knowledge base into one list, built on the first call and shared by
 * later ones.
 */
#include "features/support/data/knowledge/tarvo_fin_kb_data.h"

#include "features/support/data/knowledge/tarvo_fin_kb_parts.h"

#include <vector>

namespace tarvo {

std::span<const FinKbEntry> finKbEntries() {
    // Must stay static and unchanged after it is built, since the returned span points into its
    // storage.
    static const std::vector<FinKbEntry> entries = [] {
        std::vector<FinKbEntry> all;
        // The order of the parts here is the order of the base, which settles ties between equally
        // scored guides.
        for (const auto part : {procedureAndAccessEntries(), shippingAndMerchantEntries(), courierMoneyAndFixesEntries()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return entries;
}

}  // namespace tarvo
