// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The two link labels: a click on either asks the desktop to open the address
// held as lblCredits' tooltip; only lblCredits shows that tooltip.

#include "shown_form.h"
#include "stand_in_browser.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QUrl>

#include <array>
#include <string>

namespace {

// The centre of Label1 at 15 twips a pixel: x = (2700 + 3690 / 2) / 15 = 303, and y = (1305 + 435
// / 2) / 15 = 101.5, cut to 101.
constexpr QPoint Label1Centre{303, 101};  // 2700, 1305, 3690 x 435 twips
// In the same way, (3360 + 2970 / 2) / 15 = 323 and (5895 + 210 / 2) / 15 = 400, and lblCredits is
// 198 by 14 pixels.
constexpr QPoint CreditsCentre{323, 400}; // 3360, 5895, 2970 x 210 twips
const QString Address = QString::fromUtf8(ui::MakerAddress);

// Each test gets a shown form and a StandInBrowser, which takes over http and https addresses from
// QDesktopServices while it lives, so an opened link lands in browser.opened.
class Links : public ShownForm {
protected:
    // Sends the tooltip help event straight to the form, at the local point and its screen
    // position, instead of waiting for Qt's hover delay.
    void hover(QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, form.mapToGlobal(at));
        QApplication::sendEvent(&form, &help);
    }

    StandInBrowser browser;
};

TEST_F(Links, BothLabelsOpenTheCreditsAddress) {
    ASSERT_TRUE(Address.startsWith(QLatin1String("https://")));
    for (const QPoint at : {Label1Centre, CreditsCentre}) {
        SCOPED_TRACE(at == Label1Centre ? "Label1" : "lblCredits");
        browser.opened.clear();
        QTest::mouseClick(&form, Qt::LeftButton, Qt::NoModifier, at);
        // This is an ASSERT so that front() below never runs on an empty list.
        ASSERT_EQ(browser.opened.size(), 1);
        EXPECT_EQ(browser.opened.front(), QUrl(Address));
        // Not a game event: the game goes on.
        EXPECT_TRUE(form.timer1().isActive());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

struct Gesture {
    const char* what;
    void (*make)(QWindow* window, QPoint at);
    qsizetype opens;
};

// Through the native window, so that Qt itself turns a second press in quick
// succession into a double-click, as it does for the player's mouse.
const std::array<Gesture, 3> Gestures{{
    {"click", [](QWindow* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at); }, 1},
    {"double-click", [](QWindow* w, QPoint at) { QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at); },
     1},
    {"two clicks apart",
     [](QWindow* w, QPoint at) {
         // These two clicks expect two openings, one per click, where the double-click above
         // expects one.
         QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
         QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
     },
     2},
}};

TEST_F(Links, EachClickOpensTheAddressOnce) {
    for (const QPoint at : {Label1Centre, CreditsCentre}) {
        for (const Gesture& gesture : Gestures) {
            SCOPED_TRACE(std::string(at == Label1Centre ? "Label1 " : "lblCredits ") + gesture.what);
            browser.opened.clear();
            gesture.make(form.windowHandle(), at);
            EXPECT_EQ(browser.opened.size(), gesture.opens);
        }
    }
}

struct MissCase {
    const char* what;
    QPoint press;
    QPoint release;
    Qt::MouseButton button;
};

TEST_F(Links, OtherClicksOpenNothing) {
    // {222, 400} lies two pixels left of lblCredits, whose left edge is 323 - 99 = 224; {303, 117}
    // lies just past Label1's bottom at 87 + 29 = 116.
    const std::array<MissCase, 7> misses{{
        {"the title", {300, 50}, {300, 50}, Qt::LeftButton},
        {"Speed: label", {220, 350}, {220, 350}, Qt::LeftButton},
        {"the board", {80, 200}, {80, 200}, Qt::LeftButton},
        {"just left of lblCredits", {222, 400}, {222, 400}, Qt::LeftButton},
        {"just below Label1", {303, 117}, {303, 117}, Qt::LeftButton},
        {"right button on lblCredits", CreditsCentre, CreditsCentre, Qt::RightButton},
        {"pressed on Label1, released on lblCredits", Label1Centre, CreditsCentre, Qt::LeftButton},
    }};
    for (const MissCase& miss : misses) {
        QTest::mousePress(&form, miss.button, Qt::NoModifier, miss.press);
        QTest::mouseRelease(&form, miss.button, Qt::NoModifier, miss.release);
        EXPECT_TRUE(browser.opened.isEmpty()) << miss.what;
        // The list is cleared after each row, so a stray opening fails only its own row.
        browser.opened.clear();
    }
}

TEST_F(Links, OnlyLblCreditsShowsTheAddressAsTooltip) {
    hover(CreditsCentre);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), Address);

    QToolTip::hideText();
    // Waits up to 2000 ms for the credits tooltip to go; otherwise it could still be visible when
    // Label1 is hovered.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    hover(Label1Centre);
    EXPECT_FALSE(QToolTip::isVisible()) << "Label1 has no tooltip";
}

} // namespace
