#pragma once

#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class ClampedText;
class PaintedButton;
class PlaceholderArtwork;

// What an area shows when its data could not be loaded: artwork (the loading-error illustration, or a
// small red tile when compact), the title, the error's text and, with a callback, a retry button.
// The artwork and spacing shrink with the height offered.
class AppErrorView : public View {
    Q_OBJECT
public:
    static QString defaultTitle();
    static QString illustrationPath();

    explicit AppErrorView(const QString& message, std::function<void()> onRetry = {}, QWidget* parent = nullptr);

    // Kept as given; only the default title shows in English when the interface is English.
    void setTitle(const QString& title);
    void setMessage(const QString& message);
    // Replaces the retry button's own label ("إعادة المحاولة" / "Retry").
    void setRetryLabel(TextSource label);
    void setCompact(bool compact);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void adaptToRoom();

    bool compact_ = false;
    PlaceholderArtwork* artwork_;
    ClampedText* titleText_;
    ClampedText* message_;
    PaintedButton* retry_;
};

}  // namespace tarvo
