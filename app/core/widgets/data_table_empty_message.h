#pragma once

#include <QtWidgets/QWidget>

namespace tarvo {

struct AppThemeData;

// What a data table shows instead of its rows: one plain text, centred in a 40-pixel padding, in the
// table's muted colour of the theme in force when painted.
class DataTableEmptyMessage : public QWidget {
    Q_OBJECT
public:
    static constexpr int padding = 40;
    static quint32 colorFor(const AppThemeData& theme);

    explicit DataTableEmptyMessage(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont textFont() const;
    QRect textBounds(int width) const;

    QString text_;
};

}  // namespace tarvo
