#pragma once

#include "framework/view/view.h"

#include <functional>
#include <optional>

class QLineEdit;

namespace tarvo {

class RebuiltRegion;

// The area chips under the create form's city field: up to six areas whose names contain what is typed
// (the typed name itself is no chip), the chosen zone's governorate first. A tap writes the area into
// the field. The chips follow every change of the field; `refresh()` also after the zone changed.
class CitySuggestionChips : public View {
    Q_OBJECT
public:
    CitySuggestionChips(QLineEdit* field, std::function<std::optional<QString>()> zoneName, QWidget* parent = nullptr);

    void refresh();

private:
    QLineEdit* field_;
    std::function<std::optional<QString>()> zoneName_;
    RebuiltRegion* chips_;
};

}  // namespace tarvo
