#pragma once

#include "framework/view/view.h"

#include <functional>

namespace tarvo {

enum class AppGlyph;

// What the print preview shows when the document could not be made or shown: an icon, a title, a
// text, a retry button and a back button that closes the preview page. Its texts are Arabic in both
// languages.
class PdfFailureView : public View {
    Q_OBJECT
public:
    static constexpr int maxWidth = 360;

    PdfFailureView(AppGlyph glyph, const QString& title, const QString& text, std::function<void()> onRetry,
                   QWidget* parent = nullptr);

    // The view shown when the document's bytes could not be made.
    static PdfFailureView* generationFailure(std::function<void()> onRetry, QWidget* parent = nullptr);
    // The view shown when the bytes arrived but the viewer could not show them.
    static PdfFailureView* previewFailure(std::function<void()> onRetry, QWidget* parent = nullptr);
};

}  // namespace tarvo
