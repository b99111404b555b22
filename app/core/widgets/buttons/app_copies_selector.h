#pragma once

#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

class QAbstractButton;

namespace tarvo {

// How many copies of each label a print job makes: five segments 1 to 5, the one of the current copies
// selected. It keeps no choice of its own: a press reports the number, and the owner, who holds the
// value, shows it again with setCopies().
class AppCopiesSelector : public View {
    Q_OBJECT
public:
    AppCopiesSelector(int copies, std::function<void(int)> onChanged, QWidget* parent = nullptr);

    // Selects the segment of these copies, limited to 1 to 5.
    void setCopies(int copies);
    int copies() const { return copies_; }
    // The segment of a number 1 to 5, keyed "copiesSegment" followed by the number.
    QAbstractButton* segment(int number) const;

private:
    std::function<void(int)> onChanged_;
    QList<QAbstractButton*> segments_;
    int copies_ = 0;
};

}  // namespace tarvo
