#pragma once
// The desktop program as the window tests drive it: a fresh program with fake
// services for each test, and helpers that find, click and type into its
// real windows (offscreen, QTest clicks and key presses).

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QSysInfo>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/DetailsText.hpp"
#include "app/SavedReading.hpp"
#include "atlas/ZoneTime.hpp"
#include "fakes/FakeDesktopServices.hpp"
#include "fakes/FakePlatform.hpp"
#include "fakes/TypedBirth.hpp"
#include "online/UpdateQuestion.hpp"
#include "reading/RashiReading.hpp"
#include "support/RowName.hpp"
#include "support/RunInOwnProcess.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/Look.hpp"
#include "ui/PlaceSearch.hpp"
#include "ui/QtPlatform.hpp"
#include "ui/ReadingHandover.hpp"
#include "ui/Text.hpp"
#include "ui/frmMain.hpp"
#include "ui/frmNagScreen.hpp"
#include "ui/frmNagScreen2.hpp"
#include "ui/frmResult.hpp"

namespace uitest {

using app::MessageIcon;
using fakes::ShownMessage;

inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

template <class T = QWidget>
inline T* Find(QWidget* window, const QString& name, bool required = true) {
    T* found = window ? window->findChild<T*>(name) : nullptr;
    if (required) {
        EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
    }
    return found;
}

inline QString WriteFile(const QTemporaryDir& dir, const char* name, const std::string& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(bytes));
    return dir.filePath(name);
}

inline QString Text(QWidget* window, const QString& name) {
    auto* label = Find<QLabel>(window, name);
    return label ? label->text() : QString();
}

class Desktop : public ::testing::Test, public fakes::DesktopFakes {
public:
    int exits = 0;
    std::unique_ptr<ui::DesktopApp> app;

    void SetUp() override {
        app = std::make_unique<ui::DesktopApp>(Services([this] { ++exits; }));
    }
    void TearDown() override {
        app.reset();
        Settle();
    }
    ui::frmMain* Main() { return app->MainWindow(); }
    ui::frmResult* Result() { return app->ResultWindow(); }

    void Click(QWidget* window, const QString& name) {
        auto* button = Find<QAbstractButton>(window, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << name.toStdString() << " is not on screen";
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }
    void Type(const QString& name, const QString& text) {
        ASSERT_TRUE(uitest::TypeInto(Main(), name, text)) << "no field " << name.toStdString();
    }
    void Choose(const QString& name, int index) {
        ASSERT_TRUE(uitest::ChooseIn(Main(), name, index)) << "no list " << name.toStdString();
    }
    void Check(const QString& name) { QTest::mouseClick(Find<QAbstractButton>(Main(), name), Qt::LeftButton); }

    // A birth typed into the Personal Details panel, and the current day's
    // date and time chosen on the other; the current day's place is left as it is.
    void EnterBirth(const uitest::TypedBirth& b) {
        ASSERT_NE(Find(Main(), "cmdNext"), nullptr);
        uitest::EnterBirth(Main(), b);
        Settle();
    }
    void ChooseCurrentDay(int month, int day, int year, int hour) {
        uitest::ChooseCurrentDay(Main(), {month, day, year, hour});
    }

    // Born 12 April 1992 at midnight in Greenwich; today 22 February 2011 at
    // midnight, place and zone left empty.
    void EnterGreenwichBirth() {
        EnterBirth({"  Asha Rao ", 4, 12, 1992, 0, "0", "0", "0", "0", true, "51", "28"});
        ChooseCurrentDay(2, 22, 2011, 0);
        Find<QLineEdit>(Main(), "txtZoneHour(1)")->clear();
        Find<QLineEdit>(Main(), "txtZoneMinute(1)")->clear();
    }
};

// Runs action while a modal window is open. A window the action left open
// is closed, and the test fails, rather than waiting for ever.
inline void WithModal(const std::function<void(QWidget*)>& action, const std::function<void()>& open) {
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
        QTimer::singleShot(0, [modal] {
            if (QApplication::activeModalWidget() == modal) {
                ADD_FAILURE() << "the modal window stayed open";
                modal->close();
            }
        });
    });
    open();
    Settle();
}

}  // namespace uitest

// Texts in failure messages as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
