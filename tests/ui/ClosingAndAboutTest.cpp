// The closing window, tell-a-friend, the web links and the About window.
#include "DesktopFixture.hpp"

namespace {

using namespace uitest;

TEST_F(Desktop, ClosingTheInputWindowShowsTheClosingWindow) {
    random.Value = 0.6f;  // message 2
    ASSERT_TRUE(app->Start());
    Main()->close();
    Settle();
    // exits counts calls to the quit callback the fixture hands the program, so zero means closing
    // the input window alone does not end the program; it only brings up the closing window.
    EXPECT_EQ(exits, 0);
    ui::frmNagScreen2* closing = app->ClosingWindow();
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(closing->isVisible());
    EXPECT_TRUE(closing->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(closing->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(closing->windowTitle(), "DE Zazo Raza v1.20");
    EXPECT_EQ(closing->MessageNumber(), 2);
    EXPECT_EQ(Text(closing, "Label2"), ui::PromotionMessages[2]);
    // With the input window gone, the closing window has the keyboard.
    EXPECT_EQ(QApplication::activeWindow(), closing);
    Click(closing, "cmdClose");
    // Only this button press makes the program call its quit callback, once.
    EXPECT_EQ(exits, 1);
}

TEST_F(Desktop, ClosingWindowCloseBoxEndsTheProgramToo) {
    ASSERT_TRUE(app->Start());
    app->ShowClosingWindow();
    // close() sends the same close event the window's close box would, so it must end the program
    // exactly as cmdClose does.
    app->ClosingWindow()->close();
    Settle();
    EXPECT_EQ(exits, 1);
}

TEST_F(Desktop, ClosingWindowPlaceholdersKeyFilterAndLinks) {
    ASSERT_TRUE(app->Start());
    app->ShowClosingWindow();
    ui::frmNagScreen2* closing = app->ClosingWindow();
    auto* name = Find<QLineEdit>(closing, "txtName");
    auto* email = Find<QLineEdit>(closing, "txtEmail");
    EXPECT_EQ(name->text(), "Your Name");
    EXPECT_EQ(Find<QPlainTextEdit>(closing, "txtMessage")->toPlainText(), "Your Message");
    EXPECT_EQ(Find<QLineEdit>(closing, "txtFriendEmail")->text(), "Friend's Email Address");
    // Offscreen, focus events reach only widgets of the active window, so the closing window is
    // made active before setFocus; otherwise the placeholder would never clear.
    QApplication::setActiveWindow(closing);
    name->setFocus();
    Settle();
    EXPECT_EQ(name->text(), "");
    email->setFocus();  // the name left empty gets its placeholder back
    Settle();
    EXPECT_EQ(name->text(), "Your Name");
    EXPECT_EQ(email->text(), "");
    // The space is dropped as it is typed, and one error message is shown for it.
    QTest::keyClicks(email, "a b");
    EXPECT_EQ(email->text(), "ab");
    EXPECT_EQ(prompt.Messages, (std::vector<ShownMessage>{{"Email Address Cannot Contain Space", MessageIcon::Error}}));

    auto* check = Find<QCheckBox>(closing, "Check1");
    // Check1 starts ticked, so a single click leaves it clear.
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_FALSE(check->isChecked());
    // The launcher records each address in the order it was opened, so the two entries below are
    // all the pages opened during this test.
    QTest::mouseClick(Find(closing, "lblGoToHome"), Qt::LeftButton);
    EXPECT_EQ(launcher.Opened, (std::vector<std::string>{"http://velquorboard.example",
                                                         "http://www.velquorboard.example/velquorsoftwares"}));
}

TEST_F(Desktop, TellAFriendThroughTheWindow) {
    ASSERT_TRUE(app->Start());
    app->ShowClosingWindow();
    ui::frmNagScreen2* closing = app->ClosingWindow();
    Click(closing, "cmdSubmit");  // placeholders: the two differ, neither has an at sign
    EXPECT_EQ(prompt.Messages.back(), (ShownMessage{"Please Enter Proper Email Address", MessageIcon::Error}));
    // The spaces around the address are trimmed, as the form's YourEmail shows at the end; the
    // name still holds its placeholder, so the next submit fails on the name.
    Find<QLineEdit>(closing, "txtEmail")->setText(" asha@mail.example ");
    Find<QLineEdit>(closing, "txtFriendEmail")->setText("ravi@mail.example");
    Click(closing, "cmdSubmit");
    EXPECT_EQ(prompt.Messages.back(), (ShownMessage{"Please Enter Your Name", MessageIcon::Error}));
    Find<QLineEdit>(closing, "txtName")->setText("Asha");
    Find<QLineEdit>(closing, "txtFriendName")->setText("Ravi");
    Find<QPlainTextEdit>(closing, "txtMessage")->setPlainText("Look & see = #1\nbye");
    Click(closing, "cmdSubmit");
    // Still two messages: the third submit shows none and opens the referral page instead.
    EXPECT_EQ(prompt.Messages.size(), 2u);
    ASSERT_EQ(launcher.Opened.size(), 1u);
    // Each field is percent-encoded, e.g. "@" as %40, " " as %20, "&" as %26, "=" as %3D, "#" as
    // %23 and the line break as %0A; taf1 to taf6 carry the name, email, message, friend's name,
    // friend's email and the site address.
    EXPECT_EQ(launcher.Opened[0],
              "http://www.velquorboard.example/qzms-refer-a-friend.php?taf1=Asha&taf2=asha%40mail.example"
              "&taf3=Look%20%26%20see%20%3D%20%231%0Abye&taf4=Ravi&taf5=ravi%40mail.example"
              "&taf6=http%3A%2F%2Fsadesati.velquorboard.example%2F");
    EXPECT_TRUE(closing->isVisible()) << "the window stays open";
    EXPECT_EQ(closing->TellAFriendForm().YourEmail, "asha@mail.example");
}

TEST_F(Desktop, MenusAndLabelsOpenTheirPages) {
    ASSERT_TRUE(app->Start());
    // The expected pages below follow the trigger order; mnuVisit and Label61 both open the home
    // page.
    Find<QAction>(Main(), "mnuOnline")->trigger();
    Find<QAction>(Main(), "mnuVisit")->trigger();
    Find<QAction>(Main(), "mnuUpdate")->trigger();
    Find<QAction>(Main(), "mnuDonate")->trigger();
    QTest::mouseClick(Find(Main(), "Label61"), Qt::LeftButton);
    QTest::mouseClick(Find(Main(), "lblFullBrand"), Qt::LeftButton);
    EXPECT_EQ(launcher.Opened,
              (std::vector<std::string>{"http://sadesati.velquorboard.example/qz-free-sade-sati-help.html",
                                        "http://velquorboard.example",
                                        "http://sadesati.velquorboard.example/download-qz-free-sade-sati.html",
                                        "http://help.velquorboard.example/donate.html", "http://velquorboard.example",
                                        "http://help.velquorboard.example/fully-branded.html"}));
    // The result window needs a reading, so a birth is entered and cmdRashi opens it; the launcher
    // is then cleared so only that window's links are checked.
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    launcher.Opened.clear();
    Find<QAction>(Result(), "mnuOnline")->trigger();
    QTest::mouseClick(Find(Result(), "Label1"), Qt::LeftButton);
    EXPECT_EQ(launcher.Opened,
              (std::vector<std::string>{"http://sadesati.velquorboard.example/qz-free-sade-sati-help.html",
                                        "http://help.velquorboard.example/co-brand.html"}));
}

TEST_F(Desktop, AboutWindowIsModalAndOkLeavesTheInputWindowAsItWas) {
    ASSERT_TRUE(app->Start());
    Type("txtName", "Asha");
    // WithModal queues the action before running open, so the action runs inside the About
    // window's modal loop.
    WithModal(
        [this](QWidget* about) {
            EXPECT_EQ(about->objectName(), "frmAbout");
            EXPECT_EQ(about->windowTitle(), "DE Zazo Raza v1.20");
            EXPECT_TRUE(Text(about, "lblDescription").startsWith("Sade Sati implies to the relative position"));
            EXPECT_TRUE(Text(about, "lblCredits")
                            .contains("GeoNames (geonames.org), licensed under Creative Commons "
                                      "Attribution 4.0 (CC BY 4.0)"));
            // lblCoBrand opens the fully branded page, the one lblFullBrand opens on the input
            // window.
            QTest::mouseClick(Find(about, "lblCoBrand"), Qt::LeftButton);
            QTest::mouseClick(Find(about, "cmdOK"), Qt::LeftButton);
        },
        [this] { Find<QAction>(Main(), "mnuAbout")->trigger(); });
    EXPECT_EQ(launcher.Opened, (std::vector<std::string>{"http://help.velquorboard.example/fully-branded.html"}));
    // After OK the input window is still shown, with the typed name kept.
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_EQ(Find<QLineEdit>(Main(), "txtName")->text(), "Asha");
}

TEST_F(Desktop, EnterClosesTheAboutWindow) {
    ASSERT_TRUE(app->Start());
    WithModal(
        [](QWidget* about) {
            // Focus starts on OK, so Return presses OK rather than following a link, and nothing
            // is launched.
            ASSERT_EQ(about->focusWidget(), Find(about, "cmdOK")) << "not a link";
            QTest::keyClick(about->focusWidget(), Qt::Key_Return);
        },
        [this] { Find<QAction>(Main(), "mnuAbout")->trigger(); });
    EXPECT_TRUE(launcher.Opened.empty());
}

}  // namespace
