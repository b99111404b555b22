#pragma once

namespace tarvo::host {

// Reads the system's font configuration on a thread of its own; callable before the application object
// exists. It is the longer part of Qt's first reading of the installed fonts, which then skips it.
void startReadingFontConfiguration();
// Waits for that reading to end. Anything that reaches Qt's font database sooner reads the configuration a
// second time beside it: the app's code registers its fonts on a worker once it is prepared. Any thread may
// wait.
void awaitFontConfiguration();

// Has Qt read the fonts installed on this machine on a worker thread, after the font configuration. Qt
// reads them at the first text, which at start-up is the app's first screen; begun before the app's code
// loads, the two overlap.
void startReadingInstalledFonts();

}  // namespace tarvo::host
