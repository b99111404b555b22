#pragma once

#include <QtWidgets/QLayout>

namespace tarvo {

// A layout that keeps its items in the order added and owns them; the layouts built on it say only how
// the items are placed.
class ItemListLayout : public QLayout {
public:
    explicit ItemListLayout(QWidget* parent = nullptr);
    ~ItemListLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

protected:
    const QList<QLayoutItem*>& items() const { return items_; }

private:
    QList<QLayoutItem*> items_;
};

}  // namespace tarvo
