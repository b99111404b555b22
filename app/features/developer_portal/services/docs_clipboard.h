#pragma once

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

// Every copy of the partner documentation goes through here: the text goes to the clipboard and a blue
// snackbar confirms it for 2 seconds, replacing the one on screen.
class DocsClipboard {
public:
    using Writer = std::function<void(const QString&)>;

    static void put(const QString& text);
    static void copyWithNotice(QWidget* context, const QString& text, const QString& notice);
    // Tests read what is copied; gives the writer it replaces. An empty writer restores the clipboard's.
    static Writer replaceWriter(Writer writer);
};

}  // namespace tarvo
