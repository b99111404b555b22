#pragma once

namespace tarvo {

struct AppPage;

// The merchant's online store connections.
extern const AppPage ecommercePage;

}  // namespace tarvo
