#pragma once

#include <qcoro/qcorotask.h>

namespace tarvo {

class Ref;

// Lets the event loop finish its turn, then throws ProviderError when the provider was rebuilt meanwhile.
// A provider that awaits it before its request sends one request for a burst of changes within one turn
// (a hundred bumps of a refresh counter): the runs the burst overtook stop here, unsent.
//   ref.watch(todayRefreshProvider);
//   co_await oneRunPerTurn(ref);
//   co_return co_await api.today();
QCoro::Task<> oneRunPerTurn(Ref& ref);

}  // namespace tarvo
