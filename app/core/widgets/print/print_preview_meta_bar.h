#pragma once

#include "core/services/printer_service/print_preview_meta.h"
#include "core/theme/app_palette.h"
#include "framework/view/view.h"

class QBoxLayout;

namespace tarvo {

class TintedNotice;

// The strip above a print preview: the paper format, copies and pages as chips, and the printing hint
// of the format (amber for thermal printers). From 720 wide the hint stands beside the chips, below
// that under them.
class PrintPreviewMetaBar : public View {
    Q_OBJECT
public:
    static constexpr int rowFromWidth = 720;
    static constexpr quint32 thermalAmber = AppPalette::amber500;
    static constexpr quint32 standardBlue = AppPalette::blue600;

    explicit PrintPreviewMetaBar(PrintPreviewMeta meta, QWidget* parent = nullptr);

    bool hintBesideChips() const;
    const TintedNotice* hint() const { return hint_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TintedNotice* hint_;
    QBoxLayout* layout_;
};

}  // namespace tarvo
