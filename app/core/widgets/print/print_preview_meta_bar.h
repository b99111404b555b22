#pragma once

#include "core/services/printer_service/print_preview_meta.h"
#include "framework/view/view.h"

class QBoxLayout;

namespace tarvo {

class ThemedText;
class TintedNotice;

// The strip above a print preview: the paper format, copies and pages as chips, and the printing hint
// of the format (amber for thermal printers). From 720 wide the hint stands beside the chips, below
// that under them.
class PrintPreviewMetaBar : public View {
    Q_OBJECT
public:
    static constexpr int rowFromWidth = 720;
    static constexpr quint32 thermalAmber = 0xFFF59E0B;
    static constexpr quint32 standardBlue = 0xFF2563EB;

    explicit PrintPreviewMetaBar(PrintPreviewMeta meta, QWidget* parent = nullptr);

    bool hintBesideChips() const;
    const TintedNotice* hint() const { return hint_; }

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Chip {
        ThemedText* title;
        ThemedText* caption;
    };
    Chip addChip(QWidget* chips, const QString& key);

    PrintPreviewMeta meta_;
    QBoxLayout* layout_;
    Chip format_;
    Chip copies_;
    Chip pages_;
    TintedNotice* hint_;
};

}  // namespace tarvo
