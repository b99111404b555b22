#pragma once

#include "core/widgets/page_frame/filled_box.h"

#include <QtCore/QList>
#include <QtCore/QVariant>
#include <functional>

class QComboBox;

namespace tarvo {

// One labelled drop-down of the board's filter card: "Caption: " in small muted type, then a dense
// drop-down 170 wide whose entries show one line cut with an ellipsis. Choosing an entry calls the change
// action with its value (an invalid value for an "all" entry).
class FilterDropdown : public FilledBox {
    Q_OBJECT
public:
    static constexpr int boxWidth = 170;

    struct Entry {
        QVariant value;
        QString label;
    };

    FilterDropdown(const QString& key, const QString& caption, const QList<Entry>& entries, const QVariant& current,
                   std::function<void(const QVariant&)> onChange, QWidget* parent = nullptr);

    QComboBox* box() const { return box_; }
    // A box wider (or narrower) than the board's.
    void setBoxWidth(int width);

private:
    QComboBox* box_;
};

}  // namespace tarvo
