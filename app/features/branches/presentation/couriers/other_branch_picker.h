#pragma once

#include "framework/state/consumer_view.h"

#include <optional>

class QComboBox;

namespace tarvo {

class RebuiltRegion;

// The company's other active branches (hubsProvider) to choose one from, in the courier dialogs: a thin
// progress bar while they load, the failure in red, `noneText` in grey when there are none, else a
// drop-down under `hint`.
class OtherBranchPicker : public ConsumerView {
    Q_OBJECT
public:
    OtherBranchPicker(qint64 currentBranchId, QString hint, QString noneText, QWidget* parent = nullptr);

    std::optional<qint64> chosen() const { return chosen_; }

private:
    qint64 currentBranchId_;
    QString hint_;
    QString noneText_;
    std::optional<qint64> chosen_;
    RebuiltRegion* region_;
};

}  // namespace tarvo
