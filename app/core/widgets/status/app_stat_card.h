#pragma once

#include "core/theme/app_palette.h"
#include "core/widgets/page_frame/card_frame.h"

namespace tarvo {

// One figure in its own card: an accent dot, the value and its label. It ignores the pointer.
class AppStatCard : public CardFrame {
    Q_OBJECT
public:
    static constexpr quint32 defaultAccent = AppPalette::blue600;

    AppStatCard(const QString& label, const QString& value, quint32 accent = defaultAccent, QWidget* parent = nullptr);

    quint32 accent() const { return accent_; }

private:
    quint32 accent_;
};

}  // namespace tarvo
