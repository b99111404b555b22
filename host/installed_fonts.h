#pragma once

namespace tarvo::host {

// Has Qt read the fonts installed on this machine on a worker thread. Qt reads them at the first text,
// which at start-up is the app's first screen; begun before the app's code loads, the two overlap.
void startReadingInstalledFonts();

}  // namespace tarvo::host
