#include "qt_design.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>

namespace tabulon {

bool registerDesignFont(const QString& folder) {
    const QDir fonts(folder);
    const QString regular = fonts.filePath(QStringLiteral("tahoma.ttf"));
    const QString bold = fonts.filePath(QStringLiteral("tahomabd.ttf"));
    if (!QFile::exists(regular) || QFontDatabase::addApplicationFont(regular) < 0) {
        return false;
    }
    if (QFile::exists(bold)) {
        QFontDatabase::addApplicationFont(bold);
    }
    return true;
}

QFont designFont(int pixelHeight, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace tabulon
