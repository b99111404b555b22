#pragma once

#include "core/router/screen_request.h"

#include <QtCore/QString>
#include <vector>

namespace tarvo {

class FakeBackend;
struct AppPage;

// A declared page as a walk over the pages opens it: the declaration, and the request the route table
// makes for its location, with each path parameter filled by an id the walk's data answers.
struct WalkedPage {
    const AppPage* page = nullptr;
    ScreenRequest request;  // its screen is built
};

// Every declared page that opens a built screen, in declaration order.
std::vector<WalkedPage> pageWalkPages();

// The id the walk puts into every path parameter, and the signed-in account's own id.
inline constexpr char16_t pageWalkId[] = u"1";
inline constexpr char16_t pageWalkUserId[] = u"pw-admin";

// Scripts `backend` to answer the reads of every walked page with one or two rows: long names, addresses
// and notes that wrap, amounts with their currency, and the profile of an administrator of one company
// for the signed-in account. Anything else gets an empty list.
void installPageWalkData(FakeBackend& backend);

}  // namespace tarvo
