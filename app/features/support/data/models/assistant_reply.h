#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// One button under an answer: its text in the answer's language and the location it opens.
struct AssistantActionLink {
    QString label;
    QString route;

    bool operator==(const AssistantActionLink&) const = default;
};

// One answer of the support assistant: a short heading, the text (it may hold line breaks) and zero, one
// or two buttons.
struct AssistantReply {
    QString title;
    QString text;
    QList<AssistantActionLink> actions;

    bool operator==(const AssistantReply&) const = default;
};

}  // namespace tarvo
