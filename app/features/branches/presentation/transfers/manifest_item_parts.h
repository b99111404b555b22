#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

namespace tarvo {

class ThemedText;
struct BranchTransferItem;

// A caption over its value, for a manifest's summary.
QWidget* manifestField(const QString& key, const QString& caption, const QString& value);

// A small circle with an item's place in its manifest, counted from 1.
class PositionBadge : public QWidget {
    Q_OBJECT
public:
    explicit PositionBadge(QWidget* parent = nullptr);

    void setPosition(int position);
    int position() const { return position_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int position_ = 0;
};

// The line under an item's name: its customer (with the city) and its amount to collect when above 0.
class ManifestItemDetails : public QWidget {
    Q_OBJECT
public:
    explicit ManifestItemDetails(const QString& keyPrefix, QWidget* parent = nullptr);

    void setItem(const BranchTransferItem& item);
    QString customerText() const;
    QString amountText() const;

private:
    ThemedText* customer_;
    ThemedText* amount_;
};

}  // namespace tarvo
