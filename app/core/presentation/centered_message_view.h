#pragma once

#include "core/router/screen_request.h"
#include "framework/view/view.h"

class QLabel;

namespace tarvo {

// One short bilingual message in the middle of the page.
class CenteredMessageView : public View {
    Q_OBJECT
public:
    explicit CenteredMessageView(TitlePair message, QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    TitlePair message_;
    QLabel* label_;
};

}  // namespace tarvo
