#pragma once

#include "framework/state/consumer_view.h"

#include <optional>

namespace tarvo {

// A workspace location whose tab segment names no tab: says so, and leads to the branch's overview
// (when the id is a number) or the directory. It reads nothing and checks no access.
class BranchTabNotFoundScreen : public ConsumerView {
    Q_OBJECT
public:
    BranchTabNotFoundScreen(std::optional<qint64> id, QString segment, QWidget* parent = nullptr);
};

}  // namespace tarvo
