#pragma once

#include "features/seller/data/models/carrier_sheet.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <array>
#include <functional>
#include <optional>

class QComboBox;

namespace tarvo {

class AppSectionCard;
class ThemedText;

// The roles a column of a carrier sheet can play, in the order the page offers them.
enum class SheetRole { reference, carrierAwb, ownAwb, phone, status, collected, fees, net };
inline constexpr std::array<SheetRole, 8> everySheetRole{SheetRole::reference, SheetRole::carrierAwb, SheetRole::ownAwb,
                                                        SheetRole::phone,     SheetRole::status,     SheetRole::collected,
                                                        SheetRole::fees,      SheetRole::net};
std::optional<int>& columnOf(CarrierSheetColumns& columns, SheetRole role);
std::optional<int> columnOf(const CarrierSheetColumns& columns, SheetRole role);
// Whether a column that finds the order is chosen: an order number, a waybill or the phone.
bool findsOrders(const CarrierSheetColumns& columns);

// The columns card of the statement page: one drop-down per role ("Not in the sheet", then the header's
// cells) with the chosen column's examples, or the role's hint, under it. A choice reaches `onChosen`;
// the page decides and shows the columns again.
class StatementColumnsCard : public View {
    Q_OBJECT
public:
    explicit StatementColumnsCard(std::function<void(SheetRole, std::optional<int>)> onChosen, QWidget* parent = nullptr);

    void showSheet(const CarrierSheet& sheet, const CarrierSheetColumns& columns);
    QComboBox* picker(SheetRole role) const { return boxes_[int(role)]; }

protected:
    void retranslateUi() override;

private:
    void showSamples();

    std::function<void(SheetRole, std::optional<int>)> onChosen_;
    std::optional<CarrierSheet> sheet_;
    CarrierSheetColumns columns_;
    AppSectionCard* card_;
    std::array<QComboBox*, 8> boxes_{};
    std::array<ThemedText*, 8> samples_{};
    bool filling_ = false;
};

}  // namespace tarvo
