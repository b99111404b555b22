#pragma once

#include "features/seller/data/models/seller_statement.h"
#include "framework/view/view.h"

class QPaintEvent;

namespace tarvo {

class ThemedText;

// One line of a statement answer, a row of a lazy list: "Row 12", the action's label in its colour, and
// the order (or the carrier's status text) under it.
class StatementLineTile : public View {
    Q_OBJECT
public:
    explicit StatementLineTile(QWidget* parent = nullptr);

    void setLine(const SellerStatementLine& line);

protected:
    void retranslateUi() override;

private:
    SellerStatementLine line_;
    ThemedText* row_;
    ThemedText* title_;
    ThemedText* subtitle_;
};

}  // namespace tarvo
