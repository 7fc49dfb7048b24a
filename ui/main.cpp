// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "desktop/session.h"
#include "form_dropla.h"

int main(int argc, char** argv) {
    ui::Session session(argc, argv);
    ui::FormDropla form;
    form.showCentred();
    return session.run();
}
