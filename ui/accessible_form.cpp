// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "accessible_form.h"

#include "form_dropla.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <vector>

namespace ui {

namespace {

bool isLink(const Item& item) { return item.role == Role::AddressLink || item.role == Role::CreditsLink; }

// A label, link or the preview that the window paints: an accessible object
// of its own, with no QObject behind it.
class PaintedItem : public QAccessibleInterface,
                    public QAccessibleActionInterface,
                    public QAccessibleValueInterface {
public:
    PaintedItem(FormDropla& form, const Item& item) : form_(&form), item_(item) {}

    bool isValid() const override { return !form_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return form_ ? form_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(form_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name) {
            if (item_.role == Role::Score) return ScoreName;
            if (item_.kind == Kind::Cells) return PreviewName;
            return QString::fromUtf8(item_.text);
        }
        if (which == QAccessible::Value && item_.role == Role::Score && form_) return form_->scoreText();
        // lblCredits shows the address as its tooltip; a reader says it too.
        if (which == QAccessible::Description && item_.role == Role::CreditsLink)
            return QString::fromUtf8(MakerAddress);
        return {};
    }

    QRect rect() const override {
        if (!form_) return {};
        const QRectF area =
            item_.role == Role::Score ? form_->scoreLabelRect() : pixels(item_.x, item_.y, item_.w, item_.h);
        // The title runs past the window's right edge: only what is shown counts.
        return area.toAlignedRect().intersected(form_->rect()).translated(form_->mapToGlobal(QPoint()));
    }

    QAccessible::Role role() const override {
        if (isLink(item_)) return QAccessible::Link;
        if (item_.role == Role::Title) return QAccessible::Heading;
        if (item_.kind == Kind::Cells) return QAccessible::Graphic;
        return QAccessible::StaticText;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !form_ || !form_->isVisible();
        state.linked = isLink(item_);
        state.readOnly = item_.role == Role::Score;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && isLink(item_))
            return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::ValueInterface && item_.role == Role::Score)
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    // A link's one action: what a click on it does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && form_) form_->linkClicked(item_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The score as a number, which only the game changes: the Increase and
    // Decrease that Qt's AT-SPI bridge lists for every value do nothing.
    QVariant currentValue() const override { return form_ ? form_->scoreText().toInt() : 0; }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 10; }

private:
    QPointer<FormDropla> form_;
    const Item& item_;
};

// The window: a frame named by its title, whose children are its painted
// items and its controls, in reading order, top to bottom and left to right.
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(FormDropla& form) : QAccessibleWidget(&form, QAccessible::Window), form_(form) {}

    ~AccessibleForm() override {
        for (const Child& child : children_)
            if (!child.widget) QAccessible::deleteAccessibleInterface(child.painted);
    }

    int childCount() const override { return static_cast<int>(readingOrder().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<Child>& all = readingOrder();
        if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
        const Child& child = all[index];
        return child.widget ? QAccessible::queryAccessibleInterface(child.widget)
                            : QAccessible::accessibleInterface(child.painted);
    }

    int indexOfChild(const QAccessibleInterface* wanted) const override {
        for (int index = 0; index < childCount(); ++index)
            if (child(index) == wanted) return index;
        return -1;
    }

    // The controls lie above the painted items.
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* found = nullptr;
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface* candidate = child(index);
            if (!candidate->rect().contains(x, y)) continue;
            if (candidate->object()) return candidate;
            found = candidate;
        }
        return found;
    }

    QAccessibleInterface* score() const {
        for (const Child& child : readingOrder())
            if (child.item && child.item->role == Role::Score)
                return QAccessible::accessibleInterface(child.painted);
        return nullptr;
    }

private:
    struct Child {
        QRect place;
        const Item* item = nullptr;
        QWidget* widget = nullptr;
        QAccessible::Id painted = 0;
    };

    // Built when a tool first asks: the painted items are registered with
    // Qt's cache, which hands them out by id, and go with the window.
    const std::vector<Child>& readingOrder() const {
        if (!children_.empty()) return children_;
        for (const Item& item : Scenery) {
            if (item.kind != Kind::Label && !(item.kind == Kind::Cells && item.grid == game::Grid::Preview))
                continue;
            const QAccessible::Id id = QAccessible::registerAccessibleInterface(new PaintedItem(form_, item));
            children_.push_back({pixels(item.x, item.y, item.w, item.h).toAlignedRect(), &item, nullptr, id});
        }
        children_.push_back({form_.picture1()->geometry(), nullptr, form_.picture1()});
        for (const ButtonSpec& button : SpeedButtons)
            children_.push_back(
                {form_.speedButton(button.index)->geometry(), nullptr, form_.speedButton(button.index)});
        std::stable_sort(children_.begin(), children_.end(), [](const Child& a, const Child& b) {
            return std::pair(a.place.top(), a.place.left()) < std::pair(b.place.top(), b.place.left());
        });
        return children_;
    }

    FormDropla& form_;
    mutable std::vector<Child> children_;
};

// A speed button: one of a group of four, of which one is chosen.
class SpeedButton : public QAccessibleWidget {
public:
    explicit SpeedButton(QPushButton& button) : QAccessibleWidget(&button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name) return button().text();
        return QAccessibleWidget::text(which);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button().isChecked();
        return state;
    }

    // Choosing the speed, as a click does.
    QStringList actionNames() const override {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() || action == toggleAction())
            button().click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QPushButton& button() const { return *static_cast<QPushButton*>(widget()); }
};

// Picture1: the focus holder, named for what the keys do while it has the focus.
class FocusHolder : public QAccessibleWidget {
public:
    explicit FocusHolder(QWidget& holder) : QAccessibleWidget(&holder, QAccessible::Client) {}

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name) return Picture1Name;
        return QAccessibleWidget::text(which);
    }
};

} // namespace

QAccessibleInterface* accessibleFormFactory(const QString&, QObject* object) {
    if (auto* form = qobject_cast<FormDropla*>(object)) return new AccessibleForm(*form);
    auto* widget = qobject_cast<QWidget*>(object);
    auto* form = widget ? qobject_cast<FormDropla*>(widget->parentWidget()) : nullptr;
    if (!form) return nullptr;
    if (widget == form->picture1()) return new FocusHolder(*widget);
    if (auto* button = qobject_cast<QPushButton*>(widget)) return new SpeedButton(*button);
    return nullptr;
}

void announceScore(FormDropla& form) {
    if (!QAccessible::isActive()) return;
    const auto* window = dynamic_cast<AccessibleForm*>(QAccessible::queryAccessibleInterface(&form));
    QAccessibleInterface* score = window ? window->score() : nullptr;
    if (!score) return;
    QAccessibleValueChangeEvent change(score, form.scoreText().toInt());
    QAccessible::updateAccessibility(&change);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 added announcements: a reader speaks the new score even while
    // the focus is elsewhere, as it is during play (Picture1). Qt 6.4 has none.
    QAccessibleAnnouncementEvent announcement(score, ScoreName + QLatin1Char(' ') + form.scoreText());
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#endif
}

} // namespace ui
