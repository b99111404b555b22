#pragma once

#include <qcoro/qcorotask.h>

namespace tarvo {

// Lets a task run that nobody awaits (started from a slot or a timer). Whatever it throws is logged as
// a warning naming `what` ("Saving the draft") and never reaches the event loop.
void launch(QCoro::Task<> task, const char* what);

}  // namespace tarvo
