#pragma once

#include "core/widgets/map/map_coordinates.h"
#include "framework/view/view.h"

#include <functional>
#include <optional>

namespace tarvo {

class AppIconButton;
class PaintedArea;
class ThemedText;

// The create form's map row: the consignee's pinned delivery point, or a word on why one helps, with a
// button that asks for a point and, once one is set, a button that clears it.
class CustomerLocationRow : public View {
    Q_OBJECT
public:
    static constexpr int iconTile = 44;  // the square behind the row's icon

    explicit CustomerLocationRow(std::function<void()> onPick, QWidget* parent = nullptr);

    void setPoint(std::optional<GeoPoint> point);
    const std::optional<GeoPoint>& point() const { return point_; }

protected:
    void retranslateUi() override;

private:
    std::optional<GeoPoint> point_;
    PaintedArea* icon_;
    ThemedText* detail_;
    AppIconButton* clear_;
};

}  // namespace tarvo
