#pragma once

#include "framework/view/view.h"

#include <QtGui/QIcon>
#include <optional>

namespace tarvo {

class ThemedText;

// One label-and-value line. From 420 offered pixels the value stands beside the label (in a label box
// of fixed width); below that it moves under the label.
class AppInfoRow : public View {
    Q_OBJECT
public:
    static constexpr int besideFromWidth = 420;
    static constexpr int defaultLabelWidth = 130;

    AppInfoRow(const QString& label, const QString& value, const QIcon& icon = {}, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setValue(const QString& value);
    // Without one the value takes the default text colour.
    void setValueColor(std::optional<quint32> colour);
    void setLabelWidth(int width);

    bool isValueBeside() const { return beside_; }
    ThemedText* valueText() const { return value_; }

    // As tall as what it holds needs at the width it has (hint_at_own_width.h).
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Lays the row out anew when the value moves between beside and under the label.
    void applyWidth();

    QWidget* icon_;
    ThemedText* label_;
    ThemedText* value_;
    std::optional<quint32> valueColour_;
    int labelWidth_ = defaultLabelWidth;
    bool beside_ = false;
    bool applied_ = false;
};

}  // namespace tarvo
