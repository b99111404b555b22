#pragma once

#include "features/support/data/models/fin_kb_entry.h"

#include <span>

namespace tarvo {

// The assistant's knowledge base, 55 guides in their fixed order: among equal scores the earlier answers.
std::span<const FinKbEntry> finKbEntries();

}  // namespace tarvo
