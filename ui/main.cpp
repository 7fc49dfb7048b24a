#include "display_guard.h"
#include "fonts.h"
#include "form_dropla.h"

#include <QApplication>

int main(int argc, char** argv) {
    ui::DisplayGuard guard;
    QApplication app(argc, argv);
    guard.opened();
    QApplication::setApplicationName(QStringLiteral("dropla"));
    QGuiApplication::setDesktopFileName(QStringLiteral("dropla"));
    ui::installFonts();
    ui::FormDropla form;
    form.showCentred();
    return QApplication::exec();
}
