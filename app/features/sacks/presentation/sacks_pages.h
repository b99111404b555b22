#pragma once

namespace tarvo {

struct AppPage;

// Line-haul sacks: the staff's list and the courier's own page.
extern const AppPage sacksPage;
extern const AppPage courierSacksPage;

}  // namespace tarvo
