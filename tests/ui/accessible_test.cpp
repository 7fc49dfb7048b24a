// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The window as an assistive tool reads it through Qt: a frame named by its
// title, the painted labels, the score and the links as objects of their
// own, the speed buttons as one group of radio buttons, a named focus
// holder; actions that do what a click does, and one event per new score.

#include "accessible_form.h"
#include "fonts.h"
#include "row_names.h"
#include "shown_form.h"
#include "stand_in_browser.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QUrl>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One accessibility event caught in flight; value is filled only for value changes.
struct Heard {
    QAccessible::Event type;
    QAccessibleInterface* source;
    QVariant value;
};

// The events Qt would hand to the desktop's bridge, caught on their way.
std::vector<Heard> heard;

// This is installed as Qt's update handler, which is a plain function pointer, so its results go
// to the global heard list. The cast is valid only for ValueChanged events.
void listen(QAccessibleEvent* event) {
    const QVariant value = event->type() == QAccessible::ValueChanged
                               ? static_cast<QAccessibleValueChangeEvent*>(event)->value()
                               : QVariant();
    heard.push_back({event->type(), event->accessibleInterface(), value});
}

// Matches by interface pointer and event type, keeping the order the events were heard in.
std::vector<Heard> heardFrom(QAccessibleInterface* source, QAccessible::Event type) {
    std::vector<Heard> found;
    for (const Heard& one : heard)
        if (one.source == source && one.type == type) found.push_back(one);
    return found;
}

// Yields "(none)" for a null interface, so traces stay printable when a lookup fails.
std::string nameOf(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name).toStdString() : "(none)";
}

// Set by smoke_reader.sh, which runs the event tests again on X with the
// desktop's accessibility bus: there they must run, not be skipped.
bool onAccessibilityBus() { return qEnvironmentVariableIsSet("DROPLA_ACCESSIBILITY_BUS"); }

// Shows and activates the form, waits until it is the active window and fetches its accessible
// interface. The tests rely on that activation having put the focus on Picture1.
class Accessible : public ShownForm {
protected:
    void SetUp() override {
        form.showCentred();
        // On X without a window manager only the program itself activates its window.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        window = QAccessible::queryAccessibleInterface(&form);
        ASSERT_NE(window, nullptr);
    }

    // Searches only direct children of the window, by Name. It returns nullptr when none matches,
    // and callers assert on that.
    QAccessibleInterface* childNamed(const QString& name) const {
        for (int index = 0; index < window->childCount(); ++index)
            if (window->child(index)->text(QAccessible::Name) == name) return window->child(index);
        return nullptr;
    }
    QAccessibleInterface* score() const { return childNamed(ui::ScoreName); }

    QAccessibleInterface* window = nullptr;
};

// Qt reports changes only while an assistive tool listens, which the
// offscreen platform cannot tell it: it has no accessibility bridge.
class AccessibleEvents : public Accessible {
protected:
    void SetUp() override {
        // Off the bus the timeout is 0, so only the current state counts. On the bus Qt gets up to
        // 10 seconds to become active.
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, onAccessibilityBus() ? 10000 : 0)) {
            if (onAccessibilityBus()) FAIL() << "Qt did not take up the accessibility bus";
            GTEST_SKIP() << "no accessibility bridge here: smoke_reader runs these on X";
        }
        // The window is shown only once the bridge is known to be active, so skipped tests never
        // show it.
        Accessible::SetUp();
        // Clearing here drops the events sent while the window was shown and activated, so each
        // test hears only what it causes.
        heard.clear();
        // The previous handler is kept so that TearDown can restore it.
        previous = QAccessible::installUpdateHandler(listen);
    }
    void TearDown() override { QAccessible::installUpdateHandler(previous); }

    QAccessible::UpdateHandler previous = nullptr;
};

TEST_F(Accessible, TheWindowIsAFrameNamedByItsTitle) {
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8(ui::WindowTitle));
    EXPECT_EQ(window->object(), &form);
}

struct ChildCase {
    QAccessible::Role role;
    const char* name;
};

const QString Picture1 = ui::Picture1Name;

// Top to bottom, left to right, as the window shows them.
const std::array<ChildCase, 12> ReadingOrder{{
    {QAccessible::Heading, "D*opla"},
    {QAccessible::Link, ui::MakerAddress},
    {QAccessible::Client, nullptr}, // Picture1
    {QAccessible::StaticText, "Score"},
    {QAccessible::StaticText, "Next:"},
    {QAccessible::Graphic, "Next piece"},
    {QAccessible::StaticText, "Speed:"},
    {QAccessible::RadioButton, "Slow"},
    {QAccessible::RadioButton, "Novice"},
    {QAccessible::RadioButton, "Normal"},
    {QAccessible::RadioButton, "Hard"},
    {QAccessible::Link, ui::CreditText},
}};

// For each child, checks its role and name, the parent and indexOfChild round trip, that it lies
// within the window, and that a hit test at its centre finds it again.
TEST_F(Accessible, ChildrenAreTheControlsAndPaintedItemsInReadingOrder) {
    ASSERT_EQ(window->childCount(), static_cast<int>(ReadingOrder.size()));
    const QRect inside = window->rect();
    for (int index = 0; index < window->childCount(); ++index) {
        const ChildCase& row = ReadingOrder[index];
        QAccessibleInterface* child = window->child(index);
        ASSERT_NE(child, nullptr) << index;
        SCOPED_TRACE(nameOf(child));
        EXPECT_EQ(child->role(), row.role);
        EXPECT_EQ(child->text(QAccessible::Name), row.name ? QString::fromUtf8(row.name) : Picture1);
        EXPECT_EQ(child->parent(), window);
        EXPECT_EQ(window->indexOfChild(child), index);
        EXPECT_TRUE(child->isValid());
        EXPECT_FALSE(child->state().invisible);
        EXPECT_FALSE(child->rect().isEmpty());
        EXPECT_TRUE(inside.contains(child->rect())) << "the part of it the window shows";
        // A point inside an item finds it, unless a control lies above it there.
        EXPECT_EQ(window->childAt(child->rect().center().x(), child->rect().center().y()), child);
    }
}

TEST_F(Accessible, NothingThatTakesTheFocusIsNameless) {
    int focusable = 0;
    for (int index = 0; index < window->childCount(); ++index) {
        QAccessibleInterface* child = window->child(index);
        if (!child->state().focusable) continue;
        ++focusable;
        EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << "child " << index;
    }
    // Exactly five children may take the focus, and each of them needs a name.
    EXPECT_EQ(focusable, 5) << "Picture1 and four speed buttons";
}

TEST_F(Accessible, Picture1SaysWhatItsFocusMeans) {
    QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(form.picture1());
    EXPECT_EQ(holder->text(QAccessible::Name), Picture1);
    EXPECT_TRUE(holder->state().focusable);
    EXPECT_TRUE(holder->state().focused);
    EXPECT_EQ(window->focusChild(), holder);
}

// Tab from Picture1 reaches Slow and Backtab returns. Each move must send exactly one Focus event.
TEST_F(AccessibleEvents, TabSendsFocusEventsForTheButtonsAndPicture1) {
    press(Qt::Key_Tab);
    QAccessibleInterface* slow = QAccessible::queryAccessibleInterface(form.speedButton(0));
    EXPECT_EQ(heardFrom(slow, QAccessible::Focus).size(), 1u);
    EXPECT_TRUE(slow->state().focused);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(form.picture1());
    EXPECT_EQ(heardFrom(holder, QAccessible::Focus).size(), 1u);
    EXPECT_TRUE(holder->state().focused);
}

// The score exposes its number both as Value text and through the value interface. It stays
// read-only and offers no action.
TEST_F(Accessible, TheScoreIsALabelReadingTheNumberShown) {
    QAccessibleInterface* label = score();
    ASSERT_NE(label, nullptr);
    auto* value = label->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(label->text(QAccessible::Value), QStringLiteral("0"));
    EXPECT_EQ(value->currentValue().toInt(), 0);
    EXPECT_TRUE(label->state().readOnly);
    EXPECT_EQ(label->actionInterface(), nullptr);

    form.setScoreCaption("150");
    EXPECT_EQ(label->text(QAccessible::Value), QStringLiteral("150"));
    EXPECT_EQ(value->currentValue().toInt(), 150);
    // The label widens with its text, and the object with it.
    EXPECT_EQ(label->rect().size(), form.scoreLabelRect().toAlignedRect().size());
}

// The repeated "10" must send nothing, which leaves two value changes. On Qt 6.8 and later there
// is also one announcement per change.
TEST_F(AccessibleEvents, EachNewScoreSendsOneValueEvent) {
    QAccessibleInterface* label = score();
    ASSERT_NE(label, nullptr);
    form.setScoreCaption("10");
    form.setScoreCaption("10"); // the same number: nothing changes
    form.setScoreCaption("160");
    const std::vector<Heard> changes = heardFrom(label, QAccessible::ValueChanged);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].value.toInt(), 10);
    EXPECT_EQ(changes[1].value.toInt(), 160);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    EXPECT_EQ(heardFrom(label, QAccessible::Announcement).size(), 2u);
#endif
}

// Dropping the first piece makes the score 10, and that must arrive as exactly one value change.
TEST_F(AccessibleEvents, ADroppedPieceAnnouncesItsScore) {
    ASSERT_TRUE(waitForFirstPiece());
    press(Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.scoreText() == QLatin1String("10"); }, 5000));
    const std::vector<Heard> changes = heardFrom(score(), QAccessible::ValueChanged);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].value.toInt(), 10);
}

struct LinkCase {
    const char* name;
    const char* text;
    const char* description;
};

// Label1 shows the address itself and has an empty description; lblCredits shows the credit text
// and is described by the address.
const std::array<LinkCase, 2> Links{{
    {"Label1", ui::MakerAddress, ""},
    {"lblCredits", ui::CreditText, ui::MakerAddress},
}};

TEST_F(Accessible, LinksOpenTheMakersAddressAsAClickDoes) {
    StandInBrowser browser;
    for (const LinkCase& row : Links) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* link = childNamed(QString::fromUtf8(row.text));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_TRUE(link->state().linked);
        EXPECT_FALSE(link->state().focusable) << "the labels never take the focus";
        EXPECT_EQ(link->text(QAccessible::Description), QString::fromUtf8(row.description));
        QAccessibleActionInterface* action = link->actionInterface();
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        browser.opened.clear();
        action->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(QString::fromUtf8(ui::MakerAddress))});
        EXPECT_TRUE(form.timer1().isActive()) << "the game goes on";
    }
}

TEST_F(Accessible, PlainLabelsHaveNoActionOrValue) {
    for (const char* name : {"D*opla", "Next:", "Speed:", "Next piece"}) {
        SCOPED_TRACE(name);
        QAccessibleInterface* label = childNamed(QString::fromUtf8(name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->actionInterface(), nullptr);
        EXPECT_EQ(label->valueInterface(), nullptr);
        EXPECT_FALSE(label->state().focusable);
    }
}

struct SpeedCase {
    int index;
    const char* caption;
    int speed;
    QString action;
};

// Joins the caption and the action name, so the two Hard rows still get distinct test names.
std::string rowName(const SpeedCase& row) {
    return std::string(row.caption) + "_" + row.action.toStdString();
}
// gtest uses this to name a row in failure output instead of dumping its bytes.
void PrintTo(const SpeedCase& row, std::ostream* out) { *out << rowName(row); }

// Hard is listed twice so that both toggle and press are tried on one button. Each row gives the
// Speed value the rules must hold afterwards.
const std::array<SpeedCase, 5> SpeedActions{{
    {0, "Slow", 500, QAccessibleActionInterface::toggleAction()},
    {1, "Novice", 250, QAccessibleActionInterface::toggleAction()},
    {2, "Normal", 150, QAccessibleActionInterface::pressAction()},
    {3, "Hard", 100, QAccessibleActionInterface::toggleAction()},
    {3, "Hard", 100, QAccessibleActionInterface::pressAction()},
}};

TEST_F(Accessible, SpeedButtonsAreOneGroupOfRadioButtonsWithNoviceChosen) {
    for (const int index : {0, 1, 2, 3}) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form.speedButton(index));
        SCOPED_TRACE(nameOf(button));
        EXPECT_EQ(button->role(), QAccessible::RadioButton);
        EXPECT_EQ(button->text(QAccessible::Name), form.speedButton(index)->text());
        EXPECT_TRUE(button->state().checkable);
        EXPECT_EQ(button->state().checked, index == 1);
        EXPECT_EQ(button->parent(), window) << "the four share one parent";
    }
}

class SpeedButtonAction : public Accessible, public ::testing::WithParamInterface<SpeedCase> {};

// The action must be offered before it is done. Afterwards Speed must match the row, only that
// button may be checked, and the focus must be back on Picture1.
TEST_P(SpeedButtonAction, ChoosesTheSpeedAsAClickDoes) {
    const SpeedCase row = GetParam();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form.speedButton(row.index));
    ASSERT_TRUE(button->actionInterface()->actionNames().contains(row.action));
    button->actionInterface()->doAction(row.action);

    EXPECT_EQ(form.rules().Speed, row.speed);
    for (const int other : {0, 1, 2, 3}) {
        QAccessibleInterface* each = QAccessible::queryAccessibleInterface(form.speedButton(other));
        EXPECT_EQ(each->state().checked, other == row.index) << nameOf(each);
    }
    EXPECT_EQ(QApplication::focusWidget(), form.picture1()) << "the focus goes back to Picture1";
}

INSTANTIATE_TEST_SUITE_P(EachButton, SpeedButtonAction, ::testing::ValuesIn(SpeedActions), RowNames());

} // namespace

int main(int argc, char** argv) {
    // The platform is chosen when QApplication is built, so the variable must be set before that.
    // On the bus the real platform is kept.
    if (!onAccessibilityBus()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Closing a window in a test must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Fonts are installed before any test lays out the window.
    ui::installFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
