// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "form_dropla.h"

#include "accessible_form.h"
#include "desktop/message_box.h"
#include "desktop/speed_button_arrows.h"
#include "desktop/virtual_keys.h"
#include "fonts.h"
#include "window_icon.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QToolTip>
#include <QUrl>
#include <QWindow>

namespace ui {

namespace {

// Form_KeyDown's Shift argument. No modifier changes what a key does in the
// rules, so the window does not work out which are held.
constexpr std::int16_t NoModifiers = 0;

QRect pixelRect(int x, int y, int w, int h) { return pixels(x, y, w, h).toAlignedRect(); }

} // namespace

FormDropla::FormDropla(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    // Qt asks it only when an assistive tool reads the window; a second install is ignored.
    QAccessible::installFactory(accessibleFormFactory);
    setWindowTitle(QString::fromUtf8(WindowTitle));
    setWindowIcon(iconInEverySize());
    setFixedSize(window_facts::ClientWidth, window_facts::ClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus); // labels and shapes never take the focus
    setFont(fontFor(FormFont));

    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(BackColour));
    setPalette(colours);

    picture1_ = new QWidget(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(pixelRect(Picture1Place.x, Picture1Place.y, Picture1Place.w, Picture1Place.h));
    picture1_->setAutoFillBackground(true);
    picture1_->setFocusPolicy(Qt::StrongFocus);

    QWidget* previous = picture1_;
    for (const ButtonSpec& place : SpeedButtons) {
        auto* button = new QPushButton(QString::fromUtf8(place.caption), this);
        button->setObjectName(QStringLiteral("optSpeed%1").arg(place.index));
        button->setGeometry(pixelRect(place.x, place.y, place.w, place.h));
        button->setFont(fontFor(ButtonFont));
        button->setCheckable(true);
        optSpeed_.addButton(button, place.index);
        buttons_.at(place.index) = button;
        setTabOrder(previous, button);
        previous = button;
    }
    for (QPushButton* button : buttons_) button->raise();
    picture1_->raise();
    connect(&optSpeed_, &QButtonGroup::idClicked, this,
            [this](int index) { game_.optSpeed_Click(static_cast<std::int16_t>(index)); });
    chooseNeighboursByArrowKeys(optSpeed_);

    // Key preview: every key press reaching the window goes to the rules first.
    // The native window sees each press once, before any control, and none
    // while a modal box blocks it.
    winId();
    windowHandle()->installEventFilter(this);

    scoreRect_ = measureScoreLabel();
    game_.Form_Load();
    heldGame_.start();
}

FormDropla::~FormDropla() = default;

void FormDropla::showCentred() {
    // The window as a whole, title bar and border included, as far as the
    // platform knows them before the window is shown.
    QRect frame(QPoint(), size().grownBy(windowHandle()->frameMargins()));
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
    show();
}

bool FormDropla::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (const std::int16_t code = virtualKey(*key)) game_.Form_KeyDown(code, NoModifiers);
    }
    return false; // the focused control still gets the key
}

void FormDropla::setFillColor(game::Grid grid, int index, game::Colour colour) {
    game::Colour& fill = cells(grid).fill.at(index);
    if (fill == colour) return;
    fill = colour;
    update(cellRect(grid, index).toAlignedRect());
}

game::Colour FormDropla::fillColor(game::Grid grid, int index) const { return cells(grid).fill.at(index); }

void FormDropla::setBorderColor(game::Grid grid, int index, game::Colour colour) {
    cells(grid).border.at(index) = colour;
    update(cellRect(grid, index).toAlignedRect());
}

void FormDropla::setFillStyleSolid(game::Grid grid, int index) {
    cells(grid).solid.at(index) = true;
    update(cellRect(grid, index).toAlignedRect());
}

QRectF FormDropla::measureScoreLabel() const {
    const Item& label = *std::find_if(Scenery.begin(), Scenery.end(),
                                      [](const Item& item) { return item.role == Role::Score; });
    const QRectF start = pixels(label.x, label.y, label.w, label.h);
    const qreal width = QFontMetricsF(fontFor(label.font)).horizontalAdvance(scoreText_);
    return {start.topLeft(), QSizeF(std::max(width, start.width()), start.height())};
}

void FormDropla::setScoreCaption(const std::string& text) {
    const QString caption = QString::fromStdString(text);
    if (caption == scoreText_) return;
    const QRect before = scoreRect_.toAlignedRect();
    scoreText_ = caption;
    scoreRect_ = measureScoreLabel();
    update(before.united(scoreRect_.toAlignedRect()));
    announceScore(*this);
}

void FormDropla::selectSpeedButton(std::int16_t index) {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return;
    buttons_.at(index)->setChecked(true);
    game_.optSpeed_Click(index);
}

void FormDropla::setTimerInterval(int milliseconds) { heldGame_.setInterval(milliseconds); }

void FormDropla::closeEvent(QCloseEvent* event) {
    // Closing the window ends the game at once: no tick may run behind it.
    heldGame_.stop();
    QWidget::closeEvent(event);
}

void FormDropla::focusPicture1() { picture1_->setFocus(Qt::OtherFocusReason); }

// The window itself holds the keyboard focus exactly while it is active, and
// its focused control keeps it there. The request never activates the window:
// a row removed while the player is in another application must not raise the
// game, take the keyboard or flash its taskbar entry.
void FormDropla::focusForm() {}

void FormDropla::messageBox(const std::string& prompt) {
    // The box holds the game, and the blocked window gets no keys. Afterwards
    // the window gets back its activation and focus, and the game goes on once
    // the keys reach the window again.
    heldGame_.hold();
    QWidget* focus = focusWidget();
    showMessageBox(*this, QString::fromUtf8(AppTitle), QString::fromStdString(prompt));
    activateWindow();
    if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
    heldGame_.resumeOnceFocused();
}

void FormDropla::unloadForm() {
    heldGame_.stop();
    close();
}

void FormDropla::randomize(double secondsSinceMidnight) { random_.seed(secondsSinceMidnight); }

double FormDropla::rnd() { return random_.next(); }

const Item* FormDropla::linkAt(QPointF position) const {
    for (const Item& item : Scenery) {
        if ((item.role == Role::AddressLink || item.role == Role::CreditsLink) &&
            pixels(item.x, item.y, item.w, item.h).contains(position))
            return &item;
    }
    return nullptr;
}

bool FormDropla::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const Item* link = linkAt(help->pos());
        if (link && link->role == Role::CreditsLink)
            QToolTip::showText(help->globalPos(), QString::fromUtf8(MakerAddress), this,
                               pixels(link->x, link->y, link->w, link->h).toAlignedRect());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void FormDropla::mousePressEvent(QMouseEvent* event) {
    pressedLink_ = event->button() == Qt::LeftButton ? linkAt(event->position()) : nullptr;
}

void FormDropla::mouseReleaseEvent(QMouseEvent* event) {
    const Item* link = linkAt(event->position());
    const bool clicked = link && link == pressedLink_ && event->button() == Qt::LeftButton;
    pressedLink_ = nullptr;
    if (clicked) linkClicked(*link);
}

void FormDropla::linkClicked(const Item& link) {
    if (link.role == Role::AddressLink)
        Label1_Click();
    else if (link.role == Role::CreditsLink)
        lblCredits_Click();
}

void FormDropla::mouseDoubleClickEvent(QMouseEvent*) {
    // Qt delivers the second press of a double-click once more as a press:
    // the click before it already opened the address, once per gesture.
    pressedLink_ = nullptr;
}

void FormDropla::mouseMoveEvent(QMouseEvent* event) {
    if (linkAt(event->position()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void FormDropla::lblCredits_Click() {
    // The address lblCredits shows as its tooltip. Only a web address is
    // handed to the desktop, never to a shell.
    const QUrl address(QString::fromUtf8(MakerAddress), QUrl::StrictMode);
    if (!address.isValid() ||
        (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")))
        return;
    QDesktopServices::openUrl(address);
}

void FormDropla::Label1_Click() { lblCredits_Click(); }

} // namespace ui
