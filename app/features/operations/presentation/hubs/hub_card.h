#pragma once

#include "core/widgets/page_frame/card_frame.h"

namespace tarvo {

struct Hub;

// One branch of the hub list: a warehouse tile in the primary colour, the name in bold and under it the
// city with the code. It has no action and shows nothing of the active flag.
class HubCard : public CardFrame {
    Q_OBJECT
public:
    explicit HubCard(const Hub& hub, QWidget* parent = nullptr);
};

}  // namespace tarvo
