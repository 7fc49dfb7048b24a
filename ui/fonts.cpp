// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <cmath>

namespace ui {

namespace {

struct StandIn {
    const char* family;
    QFont::StyleHint hint;
    // Font files outside fontconfig's path, registered with the application
    // when the family is missing (Debian's fonts-wine keeps Tahoma there).
    // Wine's Tahoma Bold has bold spacing but regular strokes, so only the
    // regular face is taken and bold is synthesised from it.
    QStringList files;
    // Closest look-alikes first; the first installed one stands in.
    QStringList lookAlikes;
};

const std::array<StandIn, 3>& standIns() {
    static const std::array<StandIn, 3> table{{
        {"Tahoma",
         QFont::SansSerif,
         {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")},
         {QStringLiteral("Wine Tahoma"), QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")}},
        {"Comic Sans MS",
         QFont::Cursive,
         {},
         {QStringLiteral("Comic Neue"), QStringLiteral("Comic Relief"),
          QStringLiteral("Comic Neue Angular")}},
        {"Arial",
         QFont::SansSerif,
         {},
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Helvetica"),
          QStringLiteral("DejaVu Sans")}},
    }};
    return table;
}

} // namespace

void installFonts() {
    // One look at the installed families: asking for a missing family one at a
    // time runs a full font substitution each time, at every start.
    const QStringList installed = QFontDatabase::families();
    for (const StandIn& font : standIns()) {
        const QString family = QString::fromUtf8(font.family);
        if (installed.contains(family, Qt::CaseInsensitive)) continue;
        QStringList candidates;
        for (const QString& file : font.files) {
            const int id = QFontDatabase::addApplicationFont(file);
            if (id < 0) continue;
            // A packaged file may name its family differently ("Wine Tahoma").
            for (const QString& registered : QFontDatabase::applicationFontFamilies(id))
                if (!candidates.contains(registered)) candidates << registered;
        }
        if (candidates.contains(family, Qt::CaseInsensitive)) continue;
        for (const QString& lookAlike : font.lookAlikes)
            if (installed.contains(lookAlike, Qt::CaseInsensitive) && !candidates.contains(lookAlike))
                candidates << lookAlike;
        if (!candidates.isEmpty()) QFont::insertSubstitutions(family, candidates);
    }
}

QFont fontFor(const FontSpec& wanted) {
    QFont font(QString::fromUtf8(wanted.family));
    for (const StandIn& standIn : standIns())
        if (qstrcmp(standIn.family, wanted.family) == 0) font.setStyleHint(standIn.hint);
    font.setPixelSize(static_cast<int>(std::lround(wanted.points * 96.0 / 72.0)));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return font;
}

} // namespace ui
