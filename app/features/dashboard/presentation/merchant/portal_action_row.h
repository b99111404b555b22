#pragma once

#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <QtGui/QIcon>
#include <functional>

namespace tarvo {

// One tappable line of the home's cards: the icon on a tinted square, the bold title with the subtitle
// under it, and a small chevron pointing on in the reading direction.
class PortalActionRow : public View {
    Q_OBJECT
public:
    PortalActionRow(const QIcon& icon, quint32 colour, TextSource title, TextSource subtitle,
                    std::function<void()> onTap, QWidget* parent = nullptr);
};

// The chevron that points on in the reading direction, in the secondary text colour.
QWidget* forwardChevron(int size);

}  // namespace tarvo
