#pragma once

#include "framework/view/view.h"

#include <functional>

class QLabel;
class QLineEdit;
class QSlider;

namespace tarvo {

class AppIconButton;
struct AwbElement;

// The panel of the selected label element: its delete button, and for a text element its font size and
// weight, with the text itself for a fixed-text element. It reports each change; the caller applies it.
class AwbElementProperties : public View {
    Q_OBJECT
public:
    static constexpr int minFontSize = 8;
    static constexpr int maxFontSize = 48;

    struct Callbacks {
        std::function<void()> deleteRequested;
        std::function<void(const QString&)> textEdited;
        std::function<void(double)> fontSizeChanged;
        std::function<void()> boldToggled;
    };

    explicit AwbElementProperties(Callbacks callbacks, QWidget* parent = nullptr);

    // Shows the element's values; a newly selected element also starts with an empty text field.
    void showElement(const AwbElement& element, bool newlySelected);

private:
    Callbacks callbacks_;
    QWidget* textOptions_;
    QWidget* fixedText_;
    QLineEdit* text_;
    QSlider* fontSize_;
    AppIconButton* bold_;
    bool bolded_ = false;
};

}  // namespace tarvo
