#pragma once

namespace tarvo {

// Makes the C library keep freed memory for reuse instead of handing it back to the system at once.
// Writing a PDF copies every page through buffers of a few hundred kilobytes; with the library's defaults
// each free returns them and the next page faults them in again, which cost a third of a label run.
// Called once at start; does nothing where the C library has no such setting.
void keepFreedMemoryForReuse();

}  // namespace tarvo
