#pragma once

#include "core/theme/app_palette.h"
#include "framework/view/view.h"

namespace tarvo {

class ClampedText;
class FilledBox;
class ProgressSpinner;

// What an area shows while its data loads: a 32-pixel spinner in the fixed loading blue and, when
// given, a short message under it, centred in the room offered. With a detail line as well, the three
// stand in a bordered box, the message in bold and the detail in small text under it.
class AppLoadingView : public View {
    Q_OBJECT
public:
    static constexpr quint32 spinnerColor = AppPalette::blue600;

    explicit AppLoadingView(const QString& message = {}, QWidget* parent = nullptr);

    void setMessage(const QString& message);
    void setDetail(const QString& detail);

private:
    ProgressSpinner* spinner_;
    ClampedText* message_;
    ClampedText* detail_;
    QWidget* box_;
};

}  // namespace tarvo
