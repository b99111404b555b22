#pragma once

#include <qcoro/qcorotask.h>

namespace tarvo {

// Signs the user of the stored token back in at start: no token (or an unreadable store) ends normally
// signed out; a valid token seeds the backend session and publishes the signed-in event; a token the
// backend refuses (401 or 403) is cleared and ends normally signed out. Every other failure, and a
// profile answer that names no account, reaches the caller with the session cleared. Not cancelled by
// a caller's time limit: a late answer still signs the user in.
QCoro::Task<void> restoreLaravelSession();

}  // namespace tarvo
