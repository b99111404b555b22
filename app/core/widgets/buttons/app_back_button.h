#pragma once

#include "core/widgets/buttons/app_icon_button.h"
#include "framework/view/text_binding.h"

namespace tarvo {

// The button back to where the user came from: its arrow points the way back in the reading direction
// (right in Arabic, left in English, turning with a language switch), and it is named "رجوع" / "Back"
// unless a page names its way back itself.
class AppBackButton : public AppIconButton {
    Q_OBJECT
public:
    explicit AppBackButton(std::function<void()> onBack, TextSource name = {}, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void pointBack();
};

}  // namespace tarvo
