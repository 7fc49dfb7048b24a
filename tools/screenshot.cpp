// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Writes a picture of the window: dropla_screenshot [--start] <file.png>.
// Without --start it plays a little first, as the README picture shows it;
// with --start it grabs the window as it opens. Run it on the offscreen
// platform (QT_QPA_PLATFORM=offscreen); QT_SCALE_FACTOR=2 gives a HiDPI picture.

#include "fonts.h"
#include "form_dropla.h"

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QTest>

#include <cstdlib>

namespace {

// Drops pieces at different columns, so that the well fills up.
void play(ui::FormDropla& form) {
    for (int piece = 0; piece < 14; ++piece) {
        QTest::qWait(form.timer1().interval() + 30); // the piece arrives
        const int shift = piece % 7 - 3;
        for (int n = 0; n < std::abs(shift); ++n)
            QTest::keyClick(form.windowHandle(), shift < 0 ? Qt::Key_Left : Qt::Key_Right);
        if (piece % 3 == 0) QTest::keyClick(form.windowHandle(), Qt::Key_Up);
        QTest::keyClick(form.windowHandle(), Qt::Key_Down);
    }
    QTest::qWait(form.timer1().interval() * 4);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool atStart = arguments.removeAll(QStringLiteral("--start")) > 0;
    if (arguments.size() != 1) {
        qWarning("usage: dropla_screenshot [--start] <file.png>");
        return 2;
    }
    ui::installFonts();
    ui::FormDropla form;
    form.showCentred();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    if (!atStart) play(form);
    return form.grab().save(arguments.front()) ? 0 : 1;
}
