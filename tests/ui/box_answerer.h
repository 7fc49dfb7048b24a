#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

// Answers the next modal message box the moment it opens: runs whileOpen on it
// from inside the box's own event loop, then presses its OK button as the
// player would. Keeps watching for as long as it lives, so a box that the game
// opens later (at the end of a game) is answered too.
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
        if (!box) return;
        watch_.stop();
        whileOpen_(*box);
        ++answered_;
        // A box without OK is a fault the checks above report; it must still
        // close, or the test would hang in its event loop.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->done(QMessageBox::Ok);
    }

    std::function<void(QMessageBox&)> whileOpen_;
    QTimer watch_;
    int answered_ = 0;
};
