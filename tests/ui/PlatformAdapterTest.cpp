// The Qt adapters of the platform services: the URL launcher and the
// settings file.
#include "DesktopFixture.hpp"

namespace {

using namespace uitest;

// The search path is the whole process's: changed in a process of its own.
TEST(DesktopUrlLauncher, NoBrowserSaysSoWithTheAddress) {
    testsupport::RunInOwnProcess([] {
        // No program to open addresses with: the user is told where to go.
        qputenv("PATH", "/nonexistent");
        fakes::FakePrompt prompt;
        ui::DesktopUrlLauncher launcher(prompt);
        launcher.OpenUrl("http://velquorboard.example");
        EXPECT_EQ(prompt.Messages,
                  (std::vector<ShownMessage>{
                      {"The web page could not be opened. Its address is:\nhttp://velquorboard.example",
                       MessageIcon::Information}}));
    });
}

// A settings file in a folder of the test's own. Where settings files live is
// a setting of the whole process: each test points it there in a process of
// its own.
class SettingsFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath("sadesati-test"));
        ini = QFile::encodeName(dir.filePath("sadesati-test/sadesati-test.ini"));
        pipe = QFile::encodeName(dir.filePath("pipe"));
        device = QFile::encodeName(dir.filePath("null"));
        ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
        haveDevice = ::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // the null device
    }
    void WithSettingsHere(const std::function<void()>& body) {
        testsupport::RunInOwnProcess([&] {
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
            body();
        });
    }
    QTemporaryDir dir;
    QByteArray ini, pipe, device;
    bool haveDevice = false;
};

TEST_F(SettingsFile, KeepsScrambledTextsAcrossInstances) {
    WithSettingsHere([this] {
        const std::string key = app::Scramble("Duration"), value = app::Scramble("2026-12-12");
        {
            ui::QtSettingsStore store("sadesati-test");
            EXPECT_EQ(store.ReadText("Settings", key), "");
            EXPECT_TRUE(store.WriteText("Settings", key, value));
        }
        ui::QtSettingsStore again("sadesati-test");
        EXPECT_EQ(again.ReadText("Settings", key), value);
        EXPECT_TRUE(QFile::exists(QFile::decodeName(ini)));
        // Through the update question: the next start, the same day, asks nothing.
        fakes::FakeClock clock;
        clock.Today = {2026, 12, 12};
        fakes::FakePrompt prompt;
        fakes::FakeLauncher launcher;
        online::Pages pages(launcher);
        online::AskForUpdate(again, clock, prompt, pages);
        EXPECT_TRUE(prompt.Messages.empty());
        clock.Today = {2027, 1, 1};
        online::AskForUpdate(again, clock, prompt, pages);
        EXPECT_EQ(prompt.Messages.size(), 1u);
        EXPECT_EQ(app::Unscramble(ui::QtSettingsStore("sadesati-test").ReadText("Settings", key)), "2027-01-01");
    });
}

// A settings file that is a pipe or a device, or a link to one, is never
// read, written or replaced: the store is skipped quietly, and the update
// question records nothing and asks nothing.
enum class SpecialFile { LinkToPipe, LinkToDevice, Pipe, Folder };
struct SpecialFileCase {
    const char* Name;
    SpecialFile kind;
};
class SettingsInASpecialFile : public SettingsFile, public testing::WithParamInterface<SpecialFileCase> {};

TEST_P(SettingsInASpecialFile, IsNeverUsed) {
    const SpecialFile kind = GetParam().kind;
    const QByteArray* special = kind == SpecialFile::LinkToPipe     ? &pipe
                                : kind == SpecialFile::LinkToDevice ? &device
                                                                    : nullptr;
    if (special == &device && !haveDevice) GTEST_SKIP() << "no device node can be made here";
    switch (kind) {
        case SpecialFile::LinkToPipe:
        case SpecialFile::LinkToDevice: ASSERT_EQ(::symlink(special->constData(), ini.constData()), 0); break;
        case SpecialFile::Pipe: ASSERT_EQ(::mkfifo(ini.constData(), 0600), 0); break;
        case SpecialFile::Folder: ASSERT_EQ(::mkdir(ini.constData(), 0700), 0); break;
    }
    WithSettingsHere([] {
        ::alarm(5);  // a read that blocks ends the process, and the test fails
        ui::QtSettingsStore store("sadesati-test");
        EXPECT_EQ(store.ReadText("Settings", "k"), "");
        EXPECT_FALSE(store.WriteText("Settings", "k", "v"));
        fakes::FakeClock clock;
        fakes::FakePrompt prompt;
        fakes::FakeLauncher launcher;
        online::Pages pages(launcher);
        online::AskForUpdate(store, clock, prompt, pages);
        EXPECT_TRUE(prompt.Messages.empty());
    });
    struct stat st {};
    if (special) {
        EXPECT_TRUE(QFileInfo(QFile::decodeName(ini)).isSymLink());
        ASSERT_EQ(::lstat(special->constData(), &st), 0);
        EXPECT_TRUE(special == &pipe ? S_ISFIFO(st.st_mode) : S_ISCHR(st.st_mode)) << "the file linked to was replaced";
    } else {
        ASSERT_EQ(::lstat(ini.constData(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode)) << "replaced by a regular file";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsInASpecialFile,
                         testing::Values(SpecialFileCase{"link_to_a_pipe", SpecialFile::LinkToPipe},
                                         SpecialFileCase{"link_to_a_device", SpecialFile::LinkToDevice},
                                         SpecialFileCase{"a_pipe", SpecialFile::Pipe},
                                         SpecialFileCase{"a_folder", SpecialFile::Folder}),
                         testsupport::RowName{});

// A link to a regular file is followed, and the link stays.
TEST_F(SettingsFile, ALinkToARegularFileIsFollowed) {
    QFile real(dir.filePath("real.ini"));
    ASSERT_TRUE(real.open(QIODevice::WriteOnly));
    real.close();
    ASSERT_EQ(::symlink(QFile::encodeName(real.fileName()).constData(), ini.constData()), 0);
    WithSettingsHere([] {
        EXPECT_TRUE(ui::QtSettingsStore("sadesati-test").WriteText("Settings", "k", "v"));
        EXPECT_EQ(ui::QtSettingsStore("sadesati-test").ReadText("Settings", "k"), "v");
    });
    EXPECT_TRUE(QFileInfo(QFile::decodeName(ini)).isSymLink());
    QSettings written(QFile::decodeName(ini), QSettings::IniFormat);
    EXPECT_EQ(written.value("Settings/k").toString(), "v") << "written through the link";
}

}  // namespace
