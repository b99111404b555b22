#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

class RebuiltRegion;

// "/labs": the trial features with their switches. The new first screen can be switched on and off by
// staff (and opened once it is on); anybody else sees its switch off and disabled with a note that it is
// for the company team. Two more labs are announced as coming soon.
class LabsScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int maximumWidth = 860;

    explicit LabsScreen(QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    void rebuild();

    RebuiltRegion* content_;
};

}  // namespace tarvo
