#pragma once

#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class AppButton;

// The bar along the editor's bottom edge with "Save changes" at its end; while saving, a small spinner
// stands in place of the save icon and the button is disabled.
class SiteSaveBar : public View {
    Q_OBJECT
public:
    explicit SiteSaveBar(std::function<void()> onSave, QWidget* parent = nullptr);

    void setSaving(bool saving);
    AppButton* saveButton() const { return save_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppButton* save_;
};

}  // namespace tarvo
