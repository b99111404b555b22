#pragma once

#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <QtGui/QIcon>
#include <functional>

namespace tarvo {

class ThemedText;

// A message in place of the merchant's home: a large grey icon, the title and the message centred, and
// a button only when it has both a label and an action.
class PortalMessage : public View {
    Q_OBJECT
public:
    struct Parts {
        QIcon icon;
        TextSource title;
        TextSource message;  // none: the owner sets it
        TextSource actionLabel;
        std::function<void()> action;
    };

    explicit PortalMessage(Parts parts, QWidget* parent = nullptr);

    void setMessage(const QString& message);

private:
    ThemedText* message_;
};

}  // namespace tarvo
