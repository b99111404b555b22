#pragma once

#include "features/awb_settings/data/models/runsheet_layout.h"
#include "framework/view/view.h"

#include <QtCore/QHash>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace tarvo {

// The column of controls of the runsheet designer. It keeps no design of its own: showLayout() sets
// every control from the designer's values, and each change goes back through a callback.
class RunsheetControlsPanel : public View {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(const QString& templateName)> presetChosen;
        std::function<void(const QString& family)> fontChosen;
        std::function<void()> textEdited;
        // "landscape", "logo", "totals", "signatures", "zebra", "pages".
        std::function<void(const QString& key, bool on)> switchChanged;
        // "header", "table", "margin".
        std::function<void(const QString& key, double value)> sliderChanged;
        std::function<void(const QString& columnId, bool checked)> columnToggled;
    };

    // The title and subtitle fields belong to the designer; the panel lays them out.
    RunsheetControlsPanel(QLineEdit* title, QLineEdit* subtitle, Callbacks callbacks, QWidget* parent = nullptr);

    void showLayout(const RunsheetLayout& layout);

protected:
    void retranslateUi() override;

private:
    QWidget* switchLine(const QString& key, const QString& ar, const QString& en);
    QWidget* sliderLine(const QString& key, const QString& ar, const QString& en, int minimum, int maximum);
    void showSliderText(const QString& key, double value);

    Callbacks callbacks_;
    QComboBox* sheetStyle_;
    QComboBox* fontFamily_;
    QHash<QString, QCheckBox*> switches_;
    QHash<QString, QSlider*> sliders_;
    QHash<QString, QLabel*> sliderTexts_;
    QHash<QString, std::pair<QString, QString>> sliderNames_;
    QHash<QString, double> sliderValues_;
    QHash<QString, QCheckBox*> columns_;
};

}  // namespace tarvo
