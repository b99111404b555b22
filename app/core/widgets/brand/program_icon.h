#pragma once

class QIcon;

namespace tarvo {

// The program's own icon, as the window and the task bar show it.
QIcon programIcon();

}  // namespace tarvo
