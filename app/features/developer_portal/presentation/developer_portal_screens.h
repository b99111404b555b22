#pragma once

namespace tarvo {

class ScreenRegistration;

// The partner API documentation, on its own at "/developers" (with a section from the query, the
// fragment or the path) and embedded in the shell's integration pages.
extern const ScreenRegistration developerDocumentationScreen;

}  // namespace tarvo
