#pragma once

#include <QtCore/QString>

namespace tarvo {

// One entry of a dialog's drop-down: the value it stands for and its label.
struct EditChoice {
    QString value;
    QString label;
    friend bool operator==(const EditChoice&, const EditChoice&) = default;
};

}  // namespace tarvo
