#pragma once

#include "core/widgets/page_frame/card_frame.h"
#include "features/operations/data/models/runsheets/runsheet_return_item.h"

#include <QtGui/QIcon>
#include <functional>

class QLabel;

namespace tarvo {

class AppButton;

// One expected item of a runsheet's returns receiving, a row of its lazy list: the kind icon, the AWB
// and the detail line, the receive state, and the buttons that mark it received or missing on the
// courier (each inert for the state the item already has). Empty until `setItem`; a button acts on the
// item shown then. Arabic in both languages.
class ReturnItemTile : public CardFrame {
    Q_OBJECT
public:
    using Mark = std::function<void(const RunsheetReturnItem&, RunsheetReturnReceiveStatus)>;

    explicit ReturnItemTile(Mark mark, QWidget* parent = nullptr);

    void setItem(const RunsheetReturnItem& item);
    const RunsheetReturnItem& item() const { return item_; }

protected:
    void retranslateUi() override;

private:
    RunsheetReturnItem item_;
    Mark mark_;
    quint32 kindColour_ = 0;
    QIcon kindIcon_;
    QLabel* awb_;
    QLabel* detail_;
    QWidget* state_;
    QLabel* stateText_;
    AppButton* received_;
    AppButton* missing_;
};

}  // namespace tarvo
