#pragma once

#include <vector>

namespace tarvo {

struct AppPage;

// One row of the route table: a declared page with the rows nested under it, whose pages are stacked on
// its own.
struct PageRow {
    PageRow(const AppPage& page, std::vector<PageRow> children = {}) : page(&page), children(std::move(children)) {}

    const AppPage* page;
    std::vector<PageRow> children;
};

// The two halves of the table, in registration order.
std::vector<PageRow> publicAndDeskRows();
std::vector<PageRow> administrationAndFinanceRows();

}  // namespace tarvo
