// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// Answers the one modal message box a test expects the moment it opens: runs
// whileOpen on it from inside the box's own event loop, then presses its OK
// button as the player would. Every later box, until the answerer goes at the
// end of the test, is a box the test did not expect (a game that ended during
// a pause test, say): it fails the test with the box's text and is answered
// too, so that the test goes on to its end instead of waiting in the box.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::function<void(QMessageBox&)> whileOpen) : whileOpen_(std::move(whileOpen)) {
        QObject::connect(&watch_, &QTimer::timeout, [this] { answer(); });
        watch_.start(5);
    }

    int answered() const { return answered_; }

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // whileOpen may wait inside the box: it is answered once it returns.
        if (!box || box == inside_) return;
        if (answered_++ == 0) {
            inside_ = box;
            whileOpen_(*box);
            inside_ = nullptr;
        } else {
            ADD_FAILURE() << "a message box the test did not expect: \"" << box->text().toStdString() << "\"";
        }
        // A box without OK is a fault the checks above report; it must still
        // close, or the test would hang in its event loop.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->done(QMessageBox::Ok);
    }

    std::function<void(QMessageBox&)> whileOpen_;
    QTimer watch_;
    QPointer<QMessageBox> inside_;
    int answered_ = 0;
};
