#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

namespace tarvo {

struct BranchOfficialManager;

// The assignments tab's official-manager card: the person of the branch's manager id with the parity,
// or the notice that there is none; `change` (none without the right) opens the manager dialog with the
// current manager's name.
class BranchOfficialManagerCard : public ConsumerView {
    Q_OBJECT
public:
    BranchOfficialManagerCard(qint64 hubId, std::function<void(std::optional<QString> currentName)> change,
                              QWidget* parent = nullptr);

private:
    QWidget* managerView(const BranchOfficialManager& manager) const;

    std::function<void(std::optional<QString>)> change_;
};

}  // namespace tarvo
