// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFontDatabase>
#include <QString>

#include <string>

// Whether the font database holds the family itself, once the game has
// registered the files it brings in (ui::installFonts), and not only a
// look-alike standing in for it. A release can lack a face for a while (Wine,
// and with it its Tahoma, leaves Debian testing at times): the checks of that
// face's own glyphs then have nothing to measure, and skip with this reason.
inline bool faceInstalled(const char* family) {
    return QFontDatabase::families().contains(QString::fromUtf8(family), Qt::CaseInsensitive);
}

inline std::string faceAbsent(const char* family) {
    return std::string(family) + " is not installed here (Debian's fonts-wine brings it); " +
           "a look-alike stands in, so its own glyphs were not measured";
}
