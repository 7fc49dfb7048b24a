// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// One whole game in the real window on the offscreen platform, played by a
// fixed script at the Hard pace until the final-score box, which is closed
// as soon as it shows. Run under valgrind by `make leakcheck`.

#include "fonts.h"
#include "form_dropla.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installFonts();

    auto* form = new ui::FormDropla;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->showCentred();
    form->speedButton(3)->click();

    // Turns, moves and drops that pile the pieces up near the middle, with
    // one pause on the way; the game ends once the pile reaches the top.
    static constexpr Qt::Key script[] = {
        Qt::Key_Up,   Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down,
        Qt::Key_Up,   Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,  Qt::Key_Left,  Qt::Key_Left,
        Qt::Key_Down, Qt::Key_P,    Qt::Key_Down, Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,
    };
    int step = 0;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (form && form->isVisible() && !QApplication::activeModalWidget())
            QTest::keyClick(form->windowHandle(), script[step++ % std::size(script)]);
    });
    player.start(40);

    // Its own timer: a box opened from the player's key blocks the player.
    bool finalBoxSeen = false;
    QTimer dismisser;
    QObject::connect(&dismisser, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            finalBoxSeen = finalBoxSeen || box->text().startsWith(QStringLiteral("Your score was "));
            box->button(QMessageBox::Ok)->click();
        }
    });
    dismisser.start(10);

    // A game that never ends is a failure too, not a hang.
    QTimer::singleShot(300'000, &app, [] {
        std::fputs("the scripted game did not end\n", stderr);
        std::exit(EXIT_FAILURE);
    });

    QObject::connect(form, &QObject::destroyed, [&] { form = nullptr; });
    const int status = QApplication::exec();
    if (!finalBoxSeen) {
        std::fputs("the final-score box never showed\n", stderr);
        return EXIT_FAILURE;
    }
    std::printf("game over after %d scripted keys\n", step);
    return status;
}
