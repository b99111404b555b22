#pragma once

#include "features/sacks/presentation/courier/courier_sack_picking.h"
#include "framework/view/view.h"

#include <functional>

class QCheckBox;

namespace tarvo {

class RebuiltRegion;
class ThemedText;

// What a group card asks its page to do.
struct CourierSackGroupActions {
    std::function<void(const QString& sackId, bool selected)> toggle;
    std::function<void(const CourierSackGroup& group)> toggleGroup;
};

// One group of the courier's candidates: a header check (all, none or some selected) with the group's
// key and count, then a check row per sack with its code and what else it says. Made once and bound to a
// group by setGroup, as the lazy list re-uses it.
class CourierSackGroupCard : public View {
    Q_OBJECT
public:
    explicit CourierSackGroupCard(CourierSackGroupActions actions, QWidget* parent = nullptr);

    void setGroup(const CourierSackGroup& group, SackHandoverMode mode, const QStringList& selected);
    const CourierSackGroup& group() const { return group_; }
    QCheckBox* header() const { return header_; }

protected:
    void retranslateUi() override;

private:
    QWidget* sackRow(const Sack& sack, bool selected);

    CourierSackGroupActions actions_;
    CourierSackGroup group_;
    SackHandoverMode mode_ = SackHandoverMode::pickup;
    QStringList selected_;
    QCheckBox* header_;
    ThemedText* key_;
    ThemedText* count_;
    RebuiltRegion* rows_;
};

}  // namespace tarvo
