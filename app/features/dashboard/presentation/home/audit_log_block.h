#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

class RebuiltRegion;

// The latest ten audit rows with a way to the whole log; a spinner while they load, the error view
// (without a retry) when they failed, and nothing at all, title included, when there are none.
class AuditLogBlock : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int shownRows = 10;

    explicit AuditLogBlock(QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    void rebuild();

    RebuiltRegion* content_;
};

}  // namespace tarvo
