#include "fonts.h"
#include "form_dropla.h"
#include "wayland_exit.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dropla"));
    // The menu entry's name, and on Wayland the window's app id: a desktop
    // finds the entry's icon and name for the window by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.dropla.Dropla"));
    ui::installFonts();
    ui::FormDropla form;
    form.showCentred();
    const int status = QApplication::exec();
    ui::endIfOnWayland(status);
    return status;
}
