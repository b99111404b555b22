#pragma once

#include "core/widgets/status/app_status_kind.h"
#include "framework/view/view.h"

#include <QtGui/QIcon>
#include <optional>

namespace tarvo {

// A small rounded status chip: a dot (or the icon) and the label, in the colours of its kind or of an
// override colour. Painted, one line, as wide as needed; cut with an ellipsis when given less.
class AppStatusChip : public View {
    Q_OBJECT
public:
    explicit AppStatusChip(const QString& label = {}, AppStatusKind kind = AppStatusKind::neutral, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    const QString& label() const { return label_; }
    void setKind(AppStatusKind kind);
    AppStatusKind kind() const { return kind_; }
    // Wins over the kind's colours in both themes.
    void setColor(std::optional<quint32> colour);
    void setIcon(const QIcon& icon);
    void setDense(bool dense);
    bool isDense() const { return dense_; }

    struct Colours {
        quint32 foreground;
        quint32 fill;
        quint32 border;
        friend bool operator==(const Colours&, const Colours&) = default;
    };
    // What the chip paints with on the theme in force.
    Colours colours() const;
    QFont labelFont() const;
    // The label as painted at the current width.
    QString shownLabel() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMargins padding() const;
    int markSize() const;
    void changed();

    QString label_;
    AppStatusKind kind_;
    std::optional<quint32> colour_;
    QIcon icon_;
    bool dense_ = false;
};

}  // namespace tarvo
