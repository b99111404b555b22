#pragma once

#include "core/widgets/page_frame/box_painting.h"
#include "features/admin/data/models/demo_lead.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

namespace tarvo {

class AppStatusChip;
class ThemedText;

// One demo request in the list: the company and its status chip, the phone (left to right), region and
// the lead's facts, and when it was requested, with a mark when it holds internal notes. The whole card
// opens the lead's details. Made once and bound to a lead by setLead, as the lazy list re-uses it.
class DemoLeadCard : public View {
    Q_OBJECT
public:
    explicit DemoLeadCard(std::function<void(const DemoLead&)> onOpen, QWidget* parent = nullptr);

    void setLead(const DemoLead& lead);
    const DemoLead& lead() const { return lead_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void retranslateUi() override;

private:
    std::function<void(const DemoLead&)> onOpen_;
    DemoLead lead_;
    ThemedText* company_;
    AppStatusChip* status_;
    QList<ThemedText*> facts_;
    ThemedText* requested_;
    ThemedText* notesMark_;
    CachedBoxDecoration frame_;
};

}  // namespace tarvo
