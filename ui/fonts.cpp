#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace ui {

namespace {

struct Stand_in {
    const char* family;
    QStringList files;       // registered with the application when the family is missing
    QStringList substitutes; // tried in order when it is still missing
};

const Stand_in& standIn(int n) {
    static const Stand_in table[] = {
        {"Tahoma",
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"},
         {"Wine Tahoma", "DejaVu Sans", "Verdana"}},
        {"Comic Sans MS", {}, {"Comic Neue", "Comic Relief"}},
        {"Arial", {}, {"Liberation Sans", "Arimo", "Helvetica"}},
    };
    return table[n];
}

} // namespace

void installFonts() {
    for (int n = 0; n < 3; ++n) {
        const Stand_in& font = standIn(n);
        const QString family = QString::fromUtf8(font.family);
        if (QFontDatabase::hasFamily(family)) continue;
        for (const QString& file : font.files) QFontDatabase::addApplicationFont(file);
        if (!QFontDatabase::hasFamily(family)) QFont::insertSubstitutions(family, font.substitutes);
    }
}

QFont fontFor(const FontSpec& spec) {
    QFont font(QString::fromUtf8(spec.family));
    font.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

} // namespace ui
