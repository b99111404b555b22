#pragma once

#include "core/utils/json.h"
#include "framework/view/view.h"

namespace tarvo {

// One state of an audited record under its title: the labelled fields of a map, side by side and
// wrapping, or the text of any other value; copyable. Nothing, taking no room, for a missing value or an
// empty map (see showsRecord).
class RecordPreview : public View {
    Q_OBJECT
public:
    RecordPreview(const QString& key, const QString& title, const Json& data, QWidget* parent = nullptr);
};

}  // namespace tarvo
