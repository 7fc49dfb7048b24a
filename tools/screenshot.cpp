// Writes a picture of the window in play: dropla_screenshot <file.png>.
// Run it on the offscreen platform: QT_QPA_PLATFORM=offscreen.

#include "fonts.h"
#include "form_dropla.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        qWarning("usage: dropla_screenshot <file.png>");
        return 2;
    }
    ui::installFonts();
    ui::FormDropla form;
    form.showCentred();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;

    // Play a little: drop pieces at different columns, so the well fills up.
    const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up};
    for (int piece = 0; piece < 14; ++piece) {
        QTest::qWait(form.timer1().interval() + 30); // the piece arrives
        const int shift = piece % 7 - 3;
        for (int n = 0; n < std::abs(shift); ++n)
            QTest::keyClick(form.windowHandle(), shift < 0 ? moves[0] : moves[1]);
        if (piece % 3 == 0) QTest::keyClick(form.windowHandle(), moves[2]);
        QTest::keyClick(form.windowHandle(), Qt::Key_Down);
    }
    QTest::qWait(form.timer1().interval() * 4);
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
