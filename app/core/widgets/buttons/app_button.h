#pragma once

#include "core/widgets/buttons/painted_button.h"

namespace tarvo {

enum class AppButtonVariant;

// The action button of every screen, in four variants. Enabled only with a callback and while not
// loading; loading shows a spinner in place of the icon. Compact is the lower toolbar and table-row
// form; expand stretches it over the width it is offered.
class AppButton : public PaintedButton {
    Q_OBJECT
public:
    AppButton(const QString& label, std::function<void()> onPressed, AppButtonVariant variant,
              QWidget* parent = nullptr);

    void setVariant(AppButtonVariant variant);
    AppButtonVariant variant() const { return variant_; }
    void setCompact(bool compact);
    bool isCompact() const { return compact_; }
    void setExpand(bool expand);
    bool isExpanded() const { return expand_; }

private:
    void applyLook();

    AppButtonVariant variant_;
    bool compact_ = false;
    bool expand_ = false;
};

}  // namespace tarvo
