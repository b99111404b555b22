#pragma once

#include "framework/view/view.h"

#include <QtCore/QString>
#include <optional>

class QResizeEvent;

namespace tarvo {

class AppPageBody;

// The body of the partner API documentation: its scrolling, selectable content column (overview, quick
// start, authentication, idempotency, API reference, webhooks, errors, downloads and the footer). For
// now it holds the overview and the sections' headings; the stand-alone page's top bar, navigation and
// table of contents are not built, so the embedded and the stand-alone forms show the same column, and
// the starting section is kept without scrolling to it.
class DeveloperDocumentationView : public View {
    Q_OBJECT
public:
    static constexpr int maximumColumnWidth = 880;
    static constexpr int wideMarginFrom = 600;

    explicit DeveloperDocumentationView(std::optional<QString> section = std::nullopt, bool embedded = false,
                                        QWidget* parent = nullptr);

    const std::optional<QString>& section() const { return section_; }
    bool isEmbedded() const { return embedded_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<QString> section_;
    bool embedded_;
    AppPageBody* body_;
};

}  // namespace tarvo
