#pragma once

#include "core/utils/json.h"
#include "features/sacks/data/models/sack_choices.h"

#include <QtCore/QList>

namespace tarvo {

struct Sack;
struct SackHandoverResult;
struct SackRegistration;

// How the sack answers of the backend read. None fails: a member that should be a list and is not reads
// as empty, elements that are no objects are skipped, missing texts read as "".

// The sacks of a list answer: its "data" list, or a paged answer's inner "data" list.
QList<Sack> sacksFromAnswer(const Json& answer);
// One sack: the answer's "data" object, else a sack of empty texts.
Sack sackFromAnswer(const Json& answer);
SackRegistration sackRegistrationFromAnswer(const Json& answer);
SackHandoverResult sackHandoverFromAnswer(const Json& answer);
// The WhatsApp groups (ids ending "@g.us"; single chats drop out), named by their subject or else their
// id, sorted by name in code-unit order.
QList<SackGroupChoice> sackGroupsFromAnswer(const Json& answer);
// The first `offered` courier rows, less those whose "is_active" is the boolean false or that carry a
// "disabled_at", named by "full_name" else "name"; rows without an id drop out; sorted by name.
QList<SackChoice> sackCouriersFromAnswer(const Json& answer, qsizetype offered);
// The merchant companies, named by their profile's store name, else its full name, else the row's name;
// rows without an id drop out; sorted by name.
QList<SackChoice> sackCompaniesFromAnswer(const Json& answer);

}  // namespace tarvo
