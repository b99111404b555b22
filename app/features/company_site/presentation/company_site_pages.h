#pragma once

namespace tarvo {

struct AppPage;

// The editor of the company's public web site and its merchant join requests.
extern const AppPage companySitePage;

}  // namespace tarvo
