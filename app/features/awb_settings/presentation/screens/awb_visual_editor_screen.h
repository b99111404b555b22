#pragma once

#include "core/models/awb_config.h"
#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QStackedWidget;

namespace tarvo {

class AppButton;
class AppPageHeader;
class AwbElementProperties;
class AwbLabelCanvas;

// The drag-and-drop designer of the custom AWB label: a palette of elements beside the label canvas and
// the selected element's properties. It opens the configuration in force once (later reloads leave the
// canvas alone) and any template opened from its templates dialog, and saves the elements into the
// configuration open, or as a new template. Until a configuration has come it shows the loading, error
// or empty view in place of the page.
class AwbVisualEditorScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int wideFrom = 720;  // the body width from which the side column is wide
    static constexpr int wideSide = 250;
    static constexpr int narrowSide = 200;
    static constexpr int propertiesHeight = 250;

    explicit AwbVisualEditorScreen(QWidget* parent = nullptr);

    AwbLabelCanvas* canvas() const { return canvas_; }
    // The configuration open, nothing before one came.
    const std::optional<AwbConfig>& config() const { return config_; }

    QCoro::Task<> saveLayout();
    QCoro::Task<> showSaveAsDialog();
    QCoro::Task<> showTemplatesDialog();
    QCoro::Task<> confirmClearAll();
    void loadDefaultLayout(const QString& name);

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildPage();
    QWidget* buildHeader();
    void tryInitialize(const std::optional<AwbConfig>& config);
    void open(const AwbConfig& config);
    void showSelection();
    // The open configuration with the canvas's elements in its layout object.
    AwbConfig configToSave() const;

    std::optional<AwbConfig> config_;
    bool initialized_ = false;
    QStackedWidget* pages_;
    AppPageHeader* header_ = nullptr;
    AppButton* save_ = nullptr;
    QWidget* side_ = nullptr;
    AwbLabelCanvas* canvas_;
    AwbElementProperties* properties_;
};

}  // namespace tarvo
