// The command line's --pdf on reading, open and timeline.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "app/SavedReading.hpp"
#include "cli/CliApp.hpp"
#include "support/RowName.hpp"

namespace {

// Runs the command-line entry point cli::Run with --pdf and reads the written report back through
// pdftotext. It also checks the failure paths and one run of the built program without a display.
// Arguments are built from the shared Birth flags with With, and placeholders are swapped for
// paths in a fresh temporary folder. A failed write must exit 1 with a message on err that gives
// the path and a reason, print no reading, leave no new file and leave the target of a link
// untouched. PdfText collapses whitespace so expectations match however lines wrapped.
QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    // simplified() turns every run of whitespace, including the layout's column padding and line
    // ends, into one space.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// A midnight birth with zone 0:0 and longitude 0:0W, so no clock or place offset enters the
// calculation.
const std::vector<std::string> Birth{"--name",       "Asha Rao", "--birth-date", "1992-04-12",
                                     "--birth-time", "00:00",    "--birth-zone", "0:0",
                                     "--birth-lon",  "0:0W",     "--birth-lat",  "51:28N"};

struct PdfCase {
    const char* Name;
    std::vector<std::string> Args;  // {pdf} stands for the PDF's path, {vss} for a saved Kanya reading
    // Substrings that must all appear in the collapsed PDF text.
    std::vector<const char*> Expected;
};

// head is taken by value, so the tail is appended to a copy; nesting two calls joins a command,
// the Birth flags and the case's flags.
std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class CliPdf : public ::testing::TestWithParam<PdfCase> {};

TEST_P(CliPdf, WritesTheReport) {
    const PdfCase& c = GetParam();
    // Each case gets its own folder, removed with everything in it when dir goes out of scope.
    QTemporaryDir dir;
    const std::string pdf = dir.filePath(QStringLiteral("report.pdf")).toStdString();
    const std::string vss = dir.filePath(QStringLiteral("kanya.vss")).toStdString();
    {
        // The saved Kanya reading is written for every case, used or not; the closing brace closes
        // the file before Run can open it.
        QFile saved(QString::fromStdString(vss));
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
        saved.write(QByteArray::fromStdString(app::SavedReadingContent("Kanya")));
    }
    // The program name comes first, and the error messages below also begin with it.
    std::vector<std::string> args{"sadesati"};
    // A replacement happens only when the whole argument is a placeholder.
    for (const std::string& a : c.Args) args.push_back(a == "{pdf}" ? pdf : a == "{vss}" ? vss : a);
    std::ostringstream out, err;
    ASSERT_EQ(cli::Run(args, out, err), 0) << err.str();
    // --pdf adds a report to the usual output rather than replacing it.
    EXPECT_FALSE(out.str().empty()) << "the usual output still comes";
    const QString text = PdfText(QString::fromStdString(pdf));
    for (const char* expected : c.Expected)
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected)))
            << "missing: " << expected << "\nin: " << text.toStdString();
}

// In InADhaiya, Thula is the fourth sign counted from Kataka (Kataka, Simha, Kanya, Thula), which
// the report names Dhaiya Kantaka; ReadingAsJson checks only the title, showing that --json does
// not stop the report.
INSTANTIATE_TEST_SUITE_P(
    Commands, CliPdf,
    ::testing::Values(
        PdfCase{"Reading",
                With(With({"reading"}, Birth), {"--now-date", "2011-02-22", "--now-time", "00:00", "--pdf", "{pdf}"}),
                {"Sade Sati reading for Asha Rao", "Date of Birth April 12, 1992", "Kataka",
                 // The current day's empty place shows the birth place that stood for it.
                 "Current Day Details Date February 22, 2011 Time 0 HH 0 MM Time Zone 0 Hour 0 Minute Longitude 0 "
                 "Degree 0 Minute West Latitude 51 Degree 28 Minute North",
                 "Lahiri ayanamsa (23\u00B0 45' 14\" at the birth moment)", "Your Saturn is in Virgo Sign.",
                 "Period Phase Sign From To", "Page 1 of"}},
        PdfCase{"ReadingAsJson",
                With(With({"reading"}, Birth),
                     {"--now-date", "2011-02-22", "--now-time", "00:00", "--json", "--pdf", "{pdf}"}),
                {"Sade Sati reading for Asha Rao"}},
        PdfCase{"OpenedFile",
                {"open", "{vss}", "--at", "2011-02-22T00:00", "--pdf", "{pdf}"},
                {"Sade Sati reading", "A saved reading, told against Saturn's sign on 2011-02-22T00:00:00Z.",
                 "You are passing though Sade Sati.", "Phase Peak (Saturn in Kanya)", "Period Began 2006-11-01",
                 "Period Ends 2014-11-02", "Kanya", "Rulling Planet Mercury"}},
        PdfCase{"TimelineFromBirth",
                With(With({"timeline"}, Birth), {"--now-date", "2011-02-22", "--now-time", "00:00", "--pdf", "{pdf}"}),
                {"Sade Sati reading for Asha Rao", "Timeline", "Sade Sati 1"}},
        // Dated on the current place's clocks, as the timeline's own output is.
        PdfCase{"TimelineOnAPlacesClocks",
                With(With({"timeline"}, Birth), {"--now-place", "New York City", "--now-date", "2011-02-22",
                                                 "--now-time", "00:00", "--pdf", "{pdf}"}),
                {"Timeline", "on the clocks of America/New_York."}},
        PdfCase{
            "InADhaiya",
            {"timeline", "--moon-sign", "Kataka", "--now-date", "2013-01-01", "--now-time", "00:00", "--pdf", "{pdf}"},
            {"You are not passing though Sade Sati.", "Dhaiya Kantaka Shani (Saturn in Thula) from 2011-11-"}},
        PdfCase{
            "TimelineOfAMoonSign",
            {"timeline", "--moon-sign", "Meena", "--now-date", "2011-02-22", "--now-time", "00:00", "--pdf", "{pdf}"},
            {"Meena", "Timeline", "Sade Sati 1"}}),
    testsupport::RowName{});

// The folder "missing" is never created, so opening the report fails and the system's reason is
// passed on as it stands.
TEST(CliPdfFailure, AFolderThatIsNotThereExitsOneAndSaysWhy) {
    QTemporaryDir dir;
    const std::string pdf = dir.filePath(QStringLiteral("missing/report.pdf")).toStdString();
    std::vector<std::string> args =
        With(With({"sadesati", "reading"}, Birth), {"--now-date", "2011-02-22", "--now-time", "00:00", "--pdf", pdf});
    std::ostringstream out, err;
    // Exit code 1 and nothing on out: a failed report stops the normal output too.
    EXPECT_EQ(cli::Run(args, out, err), 1);
    EXPECT_EQ(err.str(), "sadesati: the report could not be written to " + pdf + ": No such file or directory\n")
        << "the system's reason, as for --save";
    EXPECT_TRUE(out.str().empty());
    // No partial or temporary file may be left in the parent folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// As the README says: the reading is saved first; a report that then cannot
// be written leaves the saved file whole, prints no reading and exits 1.
TEST(CliPdfFailure, AfterASuccessfulSaveLeavesTheSavedReading) {
    QTemporaryDir dir;
    const std::string saved = dir.filePath(QStringLiteral("asha.vss")).toStdString();
    const std::string pdf = dir.filePath(QStringLiteral("missing/report.pdf")).toStdString();
    std::vector<std::string> args =
        With(With({"sadesati", "reading"}, Birth),
             {"--now-date", "2011-02-22", "--now-time", "00:00", "--save", saved, "--pdf", pdf});
    std::ostringstream out, err;
    // The save runs before the report, so its file exists even though the run as a whole fails.
    EXPECT_EQ(cli::Run(args, out, err), 1);
    EXPECT_TRUE(err.str().starts_with("sadesati: the report could not be written to " + pdf + ": ")) << err.str();
    EXPECT_TRUE(out.str().empty());
    QFile file(QString::fromStdString(saved));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared by prefix against what a Kataka reading saves, so the saved file is whole.
    EXPECT_TRUE(file.readAll().toStdString().starts_with(app::SavedReadingContent("Kataka")));
    // Hidden entries are listed as well, so a leftover dot-file from an interrupted write would
    // fail this.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("asha.vss")});
}

// A report.pdf that another user planted as a link in a shared folder (sticky
// and writable by all, as /tmp) is not written through: the reason, and the
// file it points at as it was. Giving the link away takes root.
TEST(CliPdfFailure, NoLinkAnotherUserPlantedInASharedFolderIsFollowed) {
    // lchown to another owner needs root, so the test skips otherwise.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link away takes root";
    QTemporaryDir dir;
    const QString shared = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(shared));
    // 01777 is the sticky bit plus read, write and search for everyone, the mode of a shared
    // folder such as /tmp.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the victim's own");
    }
    const std::string pdf = (shared + QStringLiteral("/report.pdf")).toStdString();
    // report.pdf becomes a link to a file outside the shared folder.
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), pdf.c_str()), 0);
    // The link is given an owner other than the running user, the case the program must refuse to
    // follow.
    ASSERT_EQ(::lchown(pdf.c_str(), 4242, 4242), 0);
    // Both reading and timeline write reports, so each must refuse the link with the same message.
    for (const std::vector<std::string>& args :
         {With(With({"sadesati", "reading"}, Birth), {"--now-date", "2011-02-22", "--now-time", "00:00", "--pdf", pdf}),
          {"sadesati", "timeline", "--moon-sign", "Kanya", "--pdf", pdf}}) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::Run(args, out, err), 1);
        EXPECT_EQ(err.str(),
                  "sadesati: the report could not be written to " + pdf +
                      ": The path is a link in a shared folder that another user made; it is not followed.\n");
    }
    // After both runs the link's target must still hold its original bytes.
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the victim's own"));
}

// The program itself, in a session without a display: it draws offscreen
// whatever platform the environment names, says nothing about it, and
// takes the paper from the locale.
TEST(CliPdfProgram, WritesWithoutADisplay) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Every display variable is removed yet xcb is still named, so the program must fall back to
    // drawing offscreen by itself and print nothing on stderr.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A US locale, which should select Letter paper.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    program.setProcessEnvironment(env);
    const QStringList args{QStringLiteral("timeline"), QStringLiteral("--moon-sign"), QStringLiteral("Kanya"),
                           QStringLiteral("--pdf"), pdf};
    // Runs the built program at the path SADESATI_CLI holds, not cli::Run in this process, so
    // startup and platform choice are tested too.
    program.start(QStringLiteral(SADESATI_CLI), args);
    // Allows a minute for startup, calculation and drawing.
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardError(), QByteArray());
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Kanya")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    // pdfinfo prints the page size's name in parentheses after its dimensions.
    EXPECT_TRUE(info.readAllStandardOutput().contains("(letter)")) << "a US locale prints on Letter";
}

}  // namespace
