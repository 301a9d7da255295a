// The command line's --pdf on reading, open and timeline.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <sstream>

#include "app/SavedReading.hpp"
#include "cli/CliApp.hpp"
#include "support/RowName.hpp"

namespace {

QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

const std::vector<std::string> Birth{"--name",       "Asha Rao", "--birth-date", "1992-04-12",
                                     "--birth-time", "00:00",    "--birth-zone", "0:0",
                                     "--birth-lon",  "0:0W",     "--birth-lat",  "51:28N"};

struct PdfCase {
    const char* Name;
    std::vector<std::string> Args;  // {pdf} stands for the PDF's path, {vss} for a saved Kanya reading
    std::vector<const char*> Expected;
};

std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class CliPdf : public ::testing::TestWithParam<PdfCase> {};

TEST_P(CliPdf, WritesTheReport) {
    const PdfCase& c = GetParam();
    QTemporaryDir dir;
    const std::string pdf = dir.filePath(QStringLiteral("report.pdf")).toStdString();
    const std::string vss = dir.filePath(QStringLiteral("kanya.vss")).toStdString();
    {
        QFile saved(QString::fromStdString(vss));
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
        saved.write(QByteArray::fromStdString(app::SavedReadingContent("Kanya")));
    }
    std::vector<std::string> args{"sadesati"};
    for (const std::string& a : c.Args) args.push_back(a == "{pdf}" ? pdf : a == "{vss}" ? vss : a);
    std::ostringstream out, err;
    ASSERT_EQ(cli::Run(args, out, err), 0) << err.str();
    EXPECT_FALSE(out.str().empty()) << "the usual output still comes";
    const QString text = PdfText(QString::fromStdString(pdf));
    for (const char* expected : c.Expected)
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected)))
            << "missing: " << expected << "\nin: " << text.toStdString();
}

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

TEST(CliPdfFailure, AFolderThatIsNotThereExitsOneAndWritesNothing) {
    QTemporaryDir dir;
    const std::string pdf = dir.filePath(QStringLiteral("missing/report.pdf")).toStdString();
    std::vector<std::string> args =
        With(With({"sadesati", "reading"}, Birth), {"--now-date", "2011-02-22", "--now-time", "00:00", "--pdf", pdf});
    std::ostringstream out, err;
    EXPECT_EQ(cli::Run(args, out, err), 1);
    EXPECT_EQ(err.str(), "sadesati: the report could not be written to " + pdf + "\n");
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The program itself, in a session without a display: it draws offscreen
// whatever platform the environment names, says nothing about it, and
// takes the paper from the locale.
TEST(CliPdfProgram, WritesWithoutADisplay) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    program.setProcessEnvironment(env);
    const QStringList args{QStringLiteral("timeline"), QStringLiteral("--moon-sign"), QStringLiteral("Kanya"),
                           QStringLiteral("--pdf"), pdf};
    program.start(QStringLiteral(SADESATI_CLI), args);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardError(), QByteArray());
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Kanya")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(info.readAllStandardOutput().contains("(letter)")) << "a US locale prints on Letter";
}

}  // namespace
