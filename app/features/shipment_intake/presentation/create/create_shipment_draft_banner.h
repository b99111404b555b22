#pragma once

#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class ThemedText;

// The sky-blue box at the top of the create form while a stored draft waits: it names the draft's
// consignee and offers to restore or discard it.
class CreateShipmentDraftBanner : public View {
    Q_OBJECT
public:
    CreateShipmentDraftBanner(std::function<void()> restore, std::function<void()> discard, QWidget* parent = nullptr);

    // The draft's consignee name as stored; a blank one names nobody.
    void setName(const QString& name);

protected:
    void retranslateUi() override;

private:
    QString name_;
    ThemedText* text_;
};

}  // namespace tarvo
