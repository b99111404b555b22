#pragma once

#include "features/sacks/data/models/sack.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class SackCodeBadge;
class ThemedText;
class TintedIconView;

// One sack of the office list: its code badge, its place, its company and origin, its stage in words,
// and the stage's icon in its colour. A press opens the sack. Made once and bound to a sack by setSack,
// as the lazy list re-uses it.
class SackCard : public View {
    Q_OBJECT
public:
    explicit SackCard(std::function<void(const Sack&)> onOpen, QWidget* parent = nullptr);

    void setSack(const Sack& sack);
    const Sack& sack() const { return sack_; }

protected:
    void retranslateUi() override;

private:
    std::function<void(const Sack&)> onOpen_;
    Sack sack_;
    SackCodeBadge* badge_;
    ThemedText* place_;
    ThemedText* owner_;
    ThemedText* status_;
    TintedIconView* icon_;
};

// The stage's icon: a check when delivered, a clock until the pickup is photographed, else a lorry.
QString sackStageIcon(const Sack& sack);

}  // namespace tarvo
