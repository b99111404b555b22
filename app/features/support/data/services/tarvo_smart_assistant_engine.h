#pragma once

#include "core/models/user_role.h"
#include "features/support/data/models/assistant_reply.h"

#include <optional>

namespace tarvo {

// The support assistant: answers a free-text question from the built-in knowledge base, in Arabic or
// English (`isEn`), with buttons chosen for the role (none for a visitor who has not signed in). Pure
// and local: nothing is sent or stored, every input yields a reply, and the same question, language and
// role always yield the same one.
class TarvoSmartAssistantEngine {
public:
    static AssistantReply answer(const QString& question, bool isEn, std::optional<UserRole> role);
    static AssistantReply welcome(bool isEn, std::optional<UserRole> role);
    // Lower case, one spelling of alef, teh marbuta and alef maksura, no diacritics or tatweel, every
    // other character that is no letter, number or space as a space, single spaces, trimmed.
    static QString normalize(const QString& text);

    // The knowledge-base entry that answers an already normalised question and its score: the first of
    // the highest, none when every entry scores 0. Kept apart so its figures can be checked.
    struct Match {
        qsizetype entry = -1;
        int score = 0;
    };
    static Match bestEntry(const QString& normalizedQuestion);

private:
    static QList<AssistantActionLink> actionsForEntry(QStringView id, bool isEn, std::optional<UserRole> role);
    static QList<AssistantActionLink> supportActions(bool isEn, std::optional<UserRole> role);
};

}  // namespace tarvo
