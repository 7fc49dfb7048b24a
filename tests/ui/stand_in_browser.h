// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's web browser while it lives: records every
// address the game hands to the desktop.
class StandInBrowser : public QObject {
    Q_OBJECT

public:
    StandInBrowser() {
        for (const QString& scheme : Schemes) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~StandInBrowser() override {
        for (const QString& scheme : Schemes) QDesktopServices::unsetUrlHandler(scheme);
    }
    StandInBrowser(const StandInBrowser&) = delete;
    StandInBrowser& operator=(const StandInBrowser&) = delete;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& address) { opened << address; }

private:
    inline static const QString Schemes[] = {QStringLiteral("http"), QStringLiteral("https")};
};
