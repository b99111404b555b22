#pragma once

#include "features/seller/data/models/seller_carrier.h"
#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>
#include <optional>

class QComboBox;

namespace tarvo {

class AppButton;

// The carrier choice of the seller pages: a drop-down of carriers by name under its label, showing the
// chosen one (or a hint when none is), and beside it "New carrier". A choice made here reaches
// `onChosen`; the page decides what is chosen and tells the picker again.
class SellerCarrierPicker : public View {
    Q_OBJECT
public:
    SellerCarrierPicker(const QString& key, TextSource label, std::function<void(const QString& id)> onChosen,
                        std::function<void()> onNewCarrier, QWidget* parent = nullptr);

    // The carriers offered, in order, and the one shown as chosen.
    void setCarriers(const QList<SellerCarrier>& carriers, const std::optional<QString>& chosenId);
    QComboBox* box() const { return box_; }
    AppButton* newCarrierButton() const { return newCarrier_; }

protected:
    void retranslateUi() override;

private:
    QComboBox* box_;
    AppButton* newCarrier_;
    std::function<void(const QString&)> onChosen_;
    bool filling_ = false;
};

}  // namespace tarvo
