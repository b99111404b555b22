#pragma once

#include "features/support/data/models/fin_kb_entry.h"

#include <span>

namespace tarvo {

// The knowledge base in three files of its categories, each in the base's order.
std::span<const FinKbEntry> procedureAndAccessEntries();
std::span<const FinKbEntry> shippingAndMerchantEntries();
std::span<const FinKbEntry> courierMoneyAndFixesEntries();

}  // namespace tarvo
