#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>

#include <stdexcept>

class QWidget;

namespace tarvo {

enum class FileSaveOutcome { saved, cancelled, empty };

// The chosen file could not be written.
class FileWriteError : public std::runtime_error {
public:
    explicit FileWriteError(const std::string& what) : std::runtime_error(what) {}
    ~FileWriteError() override;
};

// Lets the user save the bytes through the save dialog ("Save File"), offering the name made safe and
// only its own file type. Empty bytes are never written, even when a path was chosen. Tells whether the
// file was saved, the dialog cancelled, or there was nothing to write; throws FileWriteError when the
// chosen file cannot be written.
QCoro::Task<FileSaveOutcome> downloadFile(QByteArray bytes, QString fileName, QWidget* parent = nullptr);

// The dialog's filter for a file name: its extension in lower case ("XLSX (*.xlsx)"), or none (any file)
// when the name has no dot, or only one that is its first or last character.
QStringList saveFiltersFor(const QString& fileName);

}  // namespace tarvo
