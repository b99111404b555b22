#pragma once

#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

namespace tarvo {

enum class AppGlyph;

// A card of the tracking page that explains where the visitor stands: an icon square in the card's
// colour, a title, a text, optional bullet lines and an optional button.
class TrackingNoticeCard : public View {
    Q_OBJECT
public:
    struct Action {
        TextSource label;
        std::function<void()> onPressed;
    };
    struct Parts {
        AppGlyph glyph;
        quint32 colour = 0;
        TextSource title;
        TextSource body;
        QList<TextSource> bullets;
        std::optional<Action> action;
    };

    TrackingNoticeCard(const QString& key, Parts parts, QWidget* parent = nullptr);
};

}  // namespace tarvo
