#pragma once

#include "framework/view/view.h"

#include <functional>

namespace tarvo {

struct BranchDirectoryEntry;

// One branch of the directory: name and code, state, place, manager line, the user's membership and
// the button that opens its workspace (only for an active branch). Always 232 high.
class BranchDirectoryCard : public View {
    Q_OBJECT
public:
    static constexpr int cardHeight = 232;

    BranchDirectoryCard(const BranchDirectoryEntry& entry, std::function<void()> open, QWidget* parent = nullptr);
};

}  // namespace tarvo
