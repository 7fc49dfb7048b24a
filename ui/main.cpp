#include "fonts.h"
#include "form_dropla.h"
#include "wayland_exit.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dropla"));
    QGuiApplication::setDesktopFileName(QStringLiteral("dropla"));
    ui::installFonts();
    ui::FormDropla form;
    form.showCentred();
    const int status = QApplication::exec();
    ui::endIfOnWayland(status);
    return status;
}
