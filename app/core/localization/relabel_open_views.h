#pragma once

namespace tarvo {

// Makes every open view choose its texts again, in the layout direction of the interface language in
// force, without rebuilding it. Does nothing in a process without widgets.
void relabelOpenViews();

}  // namespace tarvo
