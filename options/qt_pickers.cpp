/*
 * Runs Qt's file and colour dialogs and turns their answers into standard strings and integers, so
 * callers need no Qt types. Each call builds its own dialog over the window owner() finds, blocks
 * in exec() until it closes, and returns nothing on cancel.
 */
#include "qt_pickers.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>

namespace tabulon {

namespace {

// May return null when no window is active; Qt then shows the dialog without a parent.
QWidget* owner() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : QApplication::activeWindow();
}

} // namespace

std::optional<std::string> QtPickers::pickFile(const std::string& fileName,
                                               const std::string& initialFolder) {
    QFileDialog dialog(owner());
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!initialFolder.empty()) {
        dialog.setDirectory(QString::fromStdString(initialFolder));
    }
    if (!fileName.empty()) {
        dialog.selectFile(QString::fromStdString(fileName));
    }
    // The second test keeps constFirst() from running on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

std::optional<std::string> QtPickers::pickSaveFile(const std::string& caption,
                                                   const std::string& suggestedName,
                                                   const std::string& filter) {
    QFileDialog dialog(owner(), QString::fromStdString(caption), QDir::homePath(),
                       QString::fromStdString(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile allows a name that doesn't exist yet, which a new file needs.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QString::fromStdString(suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

std::optional<std::uint32_t> QtPickers::pickColour(std::uint32_t current) {
    // Red is the lowest byte: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF. The top byte is
    // ignored.
    const QColor start(static_cast<int>(current & 0xFF), static_cast<int>((current >> 8) & 0xFF),
                       static_cast<int>((current >> 16) & 0xFF));
    QColorDialog dialog(start, owner());
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QColor chosen = dialog.selectedColor();
    // Packs the bytes in the same order; alpha is dropped, so the top byte is 0.
    return static_cast<std::uint32_t>(chosen.red()) |
           (static_cast<std::uint32_t>(chosen.green()) << 8) |
           (static_cast<std::uint32_t>(chosen.blue()) << 16);
}

} // namespace tabulon
