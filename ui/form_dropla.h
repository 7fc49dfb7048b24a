// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "dropla.h"
#include "held_game.h"
#include "layout.h"
#include "random_source.h"
#include "toolkit.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <string>

namespace ui {

// The game's one window. It paints its shapes, lines and labels itself and
// implements the toolkit services for the rules it owns. Its painting, a
// concern of its own, is in painting.cpp; the rest is in form_dropla.cpp.
class FormDropla : public QWidget, public game::Toolkit {
    Q_OBJECT

public:
    // Builds the controls, runs Form_Load, and leaves Timer1 running; show() follows.
    explicit FormDropla(QWidget* parent = nullptr);
    ~FormDropla() override;

    void showCentred();

    const game::Dropla& rules() const { return game_; }
    const QTimer& timer1() const { return heldGame_.timer1(); }
    // Under a box, or after it until the game goes on.
    bool isHeld() const { return heldGame_.isHeld(); }
    QWidget* picture1() const { return picture1_; }
    QPushButton* speedButton(int index) const { return buttons_.at(index); }
    QString scoreText() const { return scoreText_; }
    // Where Label3 is drawn now: it sizes itself to its text.
    QRectF scoreLabelRect() const { return scoreRect_; }
    // A click on a link label, or its accessible action.
    void linkClicked(const Item& link);

    // Toolkit services.
    void setFillColor(game::Grid grid, int index, game::Colour colour) override;
    game::Colour fillColor(game::Grid grid, int index) const override;
    void setBorderColor(game::Grid grid, int index, game::Colour colour) override;
    void setFillStyleSolid(game::Grid grid, int index) override;
    void setScoreCaption(const std::string& text) override;
    void selectSpeedButton(std::int16_t index) override;
    void setTimerInterval(int milliseconds) override;
    void focusPicture1() override;
    void focusForm() override;
    void messageBox(const std::string& prompt) override;
    void unloadForm() override;
    void randomize(double secondsSinceMidnight) override;
    double rnd() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Room for the larger grid: the board's; the preview uses its first cells.
    struct CellState {
        std::array<game::Colour, game::BoardCells> fill{};
        std::array<game::Colour, game::BoardCells> border{};
        std::array<bool, game::BoardCells> solid{};
    };
    CellState& cells(game::Grid grid) { return grid == game::Grid::Board ? board_ : preview_; }
    const CellState& cells(game::Grid grid) const { return grid == game::Grid::Board ? board_ : preview_; }

    void paintItem(class QPainter& painter, const Item& item, const QRegion& exposed) const;
    void paintCells(QPainter& painter, game::Grid grid, const QRegion& exposed) const;
    QRectF measureScoreLabel() const;
    const Item* linkAt(QPointF position) const;
    void lblCredits_Click();
    void Label1_Click();

    CellState board_;
    CellState preview_;
    QString scoreText_ = QStringLiteral("0");
    // Measured when the caption changes, not on every paint of a tick.
    QRectF scoreRect_;
    HeldGame heldGame_{*this, [this] { game_.Timer1_Timer(); }};
    QWidget* picture1_ = nullptr;
    std::array<QPushButton*, 4> buttons_{};
    QButtonGroup optSpeed_;
    game::RandomSource random_;
    const Item* pressedLink_ = nullptr;
    game::Dropla game_{*this};
};

} // namespace ui
