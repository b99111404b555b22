#pragma once

#include "framework/view/view.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace tarvo {

// The colour a text denotes: "#" and exactly six hexadecimal digits in either case, after trimming, as
// an opaque colour; any other text (no "#", three or eight digits, other characters) denotes none.
std::optional<quint32> siteColourOf(const QString& text);

// A colour text field: a round swatch of the colour typed (transparent while the text denotes none)
// before the left-to-right text, the hint "#0F5E9C", the given label and check; every change runs
// `onChanged` so the editor follows the typing.
class SiteColourField : public View {
    Q_OBJECT
public:
    SiteColourField(QLineEdit* field, const QString& labelAr, const QString& labelEn,
                    std::function<QString(const QString&)> check, std::function<void()> onChanged,
                    QWidget* parent = nullptr);

    // The swatch's colour; none while transparent.
    std::optional<quint32> swatch() const;
    // Shows the check's finding under the field; true when nothing is wrong.
    bool validate();

private:
    QLineEdit* field_;
    QLabel* error_;
    std::function<QString(const QString&)> check_;
};

}  // namespace tarvo
