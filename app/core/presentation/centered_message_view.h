#pragma once

#include "framework/view/view.h"

namespace tarvo {

// One short bilingual message in the middle of the page.
class CenteredMessageView : public View {
    Q_OBJECT
public:
    CenteredMessageView(const QString& ar, const QString& en, QWidget* parent = nullptr);
};

}  // namespace tarvo
