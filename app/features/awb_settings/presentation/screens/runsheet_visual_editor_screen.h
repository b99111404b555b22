#pragma once

#include "core/models/awb_config.h"
#include "features/awb_settings/data/models/runsheet_layout.h"
#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QBoxLayout;
class QLineEdit;

namespace tarvo {

class AppButton;
class RunsheetControlsPanel;
class RunsheetPreviewSheet;

// The runsheet designer: sheet style, font, texts, page settings, sizes and columns beside a live
// preview on sample rows. It reads the stored design of the configuration in force once and writes it
// back under "runsheet" of the configuration's layout object, leaving the object's other keys alone.
class RunsheetVisualEditorScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int wideFrom = 720;  // the body width from which the controls column is wide
    static constexpr int wideControls = 340;
    static constexpr int narrowControls = 280;

    explicit RunsheetVisualEditorScreen(QWidget* parent = nullptr);

    // The design as the controls show it, texts included.
    RunsheetLayout layout() const;
    QCoro::Task<> save();
    void applyPreset(const QString& templateName);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildEditor();
    void initialize(const std::optional<AwbConfig>& config);
    void redraw();
    std::optional<QString> companyInForce() const;

    std::optional<AwbConfig> config_;
    bool initialized_ = false;
    RunsheetLayout layout_;
    AppButton* save_;
    QLineEdit* title_;
    QLineEdit* subtitle_;
    RunsheetControlsPanel* controls_;
    RunsheetPreviewSheet* sheet_;
};

}  // namespace tarvo
