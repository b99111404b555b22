#pragma once

#include "core/widgets/page_frame/filled_box.h"

namespace tarvo {

class ThemedText;

// A sack's code, bold and left to right in every language, on a rounded badge in the theme's primary
// container colour, at least 64 pixels wide.
class SackCodeBadge : public FilledBox {
    Q_OBJECT
public:
    explicit SackCodeBadge(QWidget* parent = nullptr);

    void setCode(const QString& code);
    QString code() const;

private:
    ThemedText* code_;
};

}  // namespace tarvo
