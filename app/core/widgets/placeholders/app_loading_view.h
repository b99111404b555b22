#pragma once

#include "core/theme/app_palette.h"
#include "framework/view/view.h"

namespace tarvo {

class ClampedText;
class ProgressSpinner;

// What an area shows while its data loads: a 32-pixel spinner in the fixed loading blue and, when
// given, a short message under it, centred in the room offered.
class AppLoadingView : public View {
    Q_OBJECT
public:
    static constexpr quint32 spinnerColor = AppPalette::blue600;

    explicit AppLoadingView(const QString& message = {}, QWidget* parent = nullptr);

    void setMessage(const QString& message);

private:
    ProgressSpinner* spinner_;
    ClampedText* message_;
};

}  // namespace tarvo
