#pragma once

#include "core/theme/app_palette.h"
#include "core/widgets/status/app_kpi_item.h"
#include "core/widgets/page_frame/card_frame.h"

#include <QtCore/QList>

class QLayout;

namespace tarvo {

// Key figures in one card, cut into rows by the offered width (one figure per 190 pixels, at least one,
// at most four, or five when there are exactly five). Cells of a row share its width equally.
class AppKpiStrip : public CardFrame {
    Q_OBJECT
public:
    static constexpr int widthPerFigure = 190;
    static constexpr quint32 defaultDotColor = AppPalette::blue600;

    explicit AppKpiStrip(const QList<AppKpiItem>& items, QWidget* parent = nullptr);

    static int figuresPerRow(int offeredWidth, qsizetype itemCount);
    // The number of cells in each row as laid out now.
    QList<int> rowSizes() const;

    // As tall as what it holds needs at the width it has (hint_at_own_width.h).
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildRows();

    QList<AppKpiItem> items_;
    QLayout* rows_;
    int perRow_ = 0;
    bool rebuilding_ = false;
};

}  // namespace tarvo
