#include "fonts.h"
#include "form_dropla.h"
#include "xcb_shared_memory.h"

#include <QApplication>

int main(int argc, char** argv) {
    ui::avoidXcbSharedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dropla"));
    QGuiApplication::setDesktopFileName(QStringLiteral("dropla"));
    ui::installFonts();
    ui::FormDropla form;
    form.showCentred();
    return QApplication::exec();
}
