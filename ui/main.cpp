// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "desktop/session.h"
#include "form_dropla.h"

#ifdef DROPLA_CONTROLLER
#include "game_controller.h"
#endif

int main(int argc, char** argv) {
    ui::Session session(argc, argv);
    ui::FormDropla form;
    form.showCentred();
#ifdef DROPLA_CONTROLLER
    // The controller is built after the form is shown and lives until the event loop returns.
    ui::GameController controller(form);
#endif
    return session.run();
}
