#pragma once

#include "framework/view/text_binding.h"
#include "framework/view/view.h"

namespace tarvo {

// One figure of the money card: a label, the amount and a note. Wide, the three stand one below
// another; compact, the label and the note share the start of the line and the amount its end, each on
// one line. Highlighted, the amount and the border turn orange.
class MerchantMoneyTile : public View {
    Q_OBJECT
public:
    struct Parts {
        TextSource label;
        TextSource value;
        TextSource note;
        bool highlight = false;
    };

    MerchantMoneyTile(Parts parts, bool compact, QWidget* parent = nullptr);

    bool isCompact() const { return compact_; }

private:
    bool compact_;
};

}  // namespace tarvo
