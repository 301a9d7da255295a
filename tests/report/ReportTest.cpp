// The printed report: its text as a PDF reader extracts it, its fonts, its
// page breaks, its paper size and its atomic write.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/Session.hpp"
#include "atlas/PlaceChoice.hpp"
#include "fakes/FakeCalculationView.hpp"
#include "fakes/Panels.hpp"
#include "reading/ResultLayout.hpp"
#include "report/Pagination.hpp"
#include "report/Report.hpp"
#include "report/ReportContent.hpp"
#include "support/RowName.hpp"

namespace {

// Runs a poppler tool and returns what it printed.
QString Poppler(const QString& tool, const QStringList& args) {
    // Builds one report from a fixed Greenwich reading once per suite, writes it as an A4 PDF and
    // reads it back with the poppler tools to check its text, page numbers and embedded fonts.
    // Page layout is checked on three paper sizes by replaying the page each block was given and
    // adding block heights against the body height. Paginate, PageSizeFor and WritePdf are also
    // checked alone on small worked cases. main picks an offscreen platform unless one is named
    // and creates the QGuiApplication the drawing code runs under before any test starts.
    QProcess process;
    process.start(tool, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString() << " did not finish";
    // A nonzero exit fails the test with the tool's stderr, but whatever stdout held is still
    // returned.
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The name and the two panels a reading is typed from.
struct Entered {
    std::string Name;
    // Index 0 is the birth panel and 1 the current day, copied in that order into the fake view
    // below.
    app::PanelEntries Panels[2];
};

// Born 12 April 1992 at midnight in Greenwich; today 22 February 2011.
Entered Greenwich() {
    // The name carries blanks at both ends; the report checks expect it trimmed.
    return fakes::EnteredAt<Entered>("  Asha Rao ", {4, 12, 1992, 0, 0}, {2, 22, 2011, 0, 0}, fakes::Greenwich);
}

class ReportText : public ::testing::Test {
protected:
    // Runs once for all ReportText tests: the calculation, PDF and extracted text are shared, so
    // each test only searches them.
    static void SetUpTestSuite() {
        const Entered entered = Greenwich();
        fakes::FakeCalculationView view;
        view.Name = entered.Name;
        view.Panels[0] = entered.Panels[0];
        view.Panels[1] = entered.Panels[1];
        app::Session session;
        ASSERT_TRUE(session.RunCalculation(view));
        // A fixed made-on date keeps the footer text the same on every run.
        data_ = new report::ReportData(report::ReportFromReading(session.Reading(), "2026-12-12"));
        dir_ = new QTemporaryDir;
        path_ = dir_->filePath(QStringLiteral("Asha Rao.pdf"));
        // A4 is passed explicitly, so the paper check below does not depend on the host's locale.
        ASSERT_TRUE(report::WritePdf(*data_, path_.toStdString(), QPageSize(QPageSize::A4)).Ok);
        // The text as a reader finds it, lines joined: what wraps in the
        // report is searched for as one run of words.
        text_ =
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path_, QStringLiteral("-")}).simplified();
    }
    static void TearDownTestSuite() {
        delete data_;
        delete dir_;
    }
    // Both sides are whitespace-collapsed, so an expected phrase matches however the PDF wrapped
    // or padded it.
    static bool Has(const std::string& s) { return text_.contains(QString::fromStdString(s).simplified()); }

    // Created in SetUpTestSuite and deleted in TearDownTestSuite; deleting the QTemporaryDir also
    // removes the PDF.
    static inline report::ReportData* data_ = nullptr;
    static inline QTemporaryDir* dir_ = nullptr;
    static inline QString path_, text_;
};

TEST_F(ReportText, HoldsTheDetailsAndTheVerdict) {
    for (const char* expected :
         {"Sade Sati reading for Asha Rao", "Date of Birth Details", "Name Asha Rao", "Date of Birth April 12, 1992",
          "Time of Birth 0 HH 0 MM", "Time Zone 0 Hour 0 Minute", "Longitude 0 Degree 0 Minute West",
          "Latitude 51 Degree 28 Minute North", "Current Day Details", "Date February 22, 2011",
          "You are not passing though Sade Sati.", "Your Saturn is in Virgo Sign.", "Signs by the Classic theory.",
          "Sade Sati Interpretation", "Remedies for Sade Sati", "Consult an astrologer before trying out the remedies.",
          "4. Donate black gram, black cloth, iron and oil to a Brahman.", "Made on 2026-12-12 by DE Zazo Raza v1.20"})
        EXPECT_TRUE(Has(expected)) << "missing: " << expected << "\nin: " << text_.toStdString();
    // Where the current day falls: between two periods, Saturn in the
    // third sign, no Dhaiya. source: independent reference, almanacs: Saturn
    // enters sidereal Mithuna, a Kataka Moon's twelfth sign, in May 2032; the
    // day is a regression value (48c5865, 2026-12-12).
    EXPECT_TRUE(Has("Next Sade Sati 2032-05-30"));
    // Between periods and outside a Dhaiya, the verdict carries neither a phase nor a Dhaiya note.
    EXPECT_FALSE(data_->Verdict.Phase);
    EXPECT_FALSE(data_->Verdict.DhaiyaNote);
    // The Kataka interpretation, as the program's table has it.
    EXPECT_TRUE(
        Has("Sade Sati Interpretation There will be financial gains. Health related problems may occur. "
            "Family life will be good. Work pressure will increase."));
}

TEST_F(ReportText, HoldsEveryMoonSignPage) {
    EXPECT_TRUE(Has("Moon Sign (Rashi)"));
    EXPECT_TRUE(Has("Kataka"));
    // All eight tab captions must appear as headings in the text.
    for (std::size_t page = 0; page < 8; ++page)
        EXPECT_TRUE(Has(std::string(reading::RashiTabCaptions[page]))) << reading::RashiTabCaptions[page];
    // Every heading and value of every sign page must be found, long values matched after
    // whitespace collapse.
    for (const report::SignPage& page : data_->SignPages)
        for (const report::Line& line : page.Values) {
            EXPECT_TRUE(Has(line.Heading)) << line.Heading;
            EXPECT_TRUE(Has(line.Value)) << line.Heading << ": " << line.Value;
        }
}

TEST_F(ReportText, HoldsTheTimelineTableWithDhaiya) {
    // ASSERT, since the loop below dereferences the timeline.
    ASSERT_TRUE(data_->Timeline);
    ASSERT_FALSE(data_->Timeline->Rows.empty());
    EXPECT_TRUE(Has("By the Swiss Ephemeris: You are not in Sade Sati; the next Sade Sati begins on 2032-05-30."));
    EXPECT_TRUE(Has("Period Phase Sign From To"));
    for (const report::TimelineRow& row : data_->Timeline->Rows) {
        // From and To sit in neighbouring cells, which come out one space apart once collapsed.
        EXPECT_TRUE(Has(row.From + " " + row.To)) << row.Period << " " << row.Phase;
    }
    EXPECT_TRUE(Has("Dhaiya Kantaka"));
    EXPECT_TRUE(Has("Dhaiya Ashtama"));
}

// A place chosen from the atlas is named with its time zone on the report,
// as the window names it.
TEST(ReportDetails, NameTheAtlasPlaceAndItsZone) {
    const fakes::Place varanasi{"-5", "-30", "83", "0", true, "25", "19", false};
    fakes::FakeCalculationView view;
    view.Name = "Sita";
    view.Panels[0] = fakes::PanelOf({5, 20, 1980, 14, 10}, varanasi);
    // The birth place comes from an atlas choice, so the report carries its name and zone; the
    // current panel is typed by hand and so has no place name.
    view.Panels[0].PlaceText =
        atlas::PlaceChoice{"Varanasi", "Uttar Pradesh", "India", "IN", "Asia/Kolkata", 25.31668, 83.01041, false}
            .ToText();
    view.Panels[1] = fakes::PanelOf({12, 13, 2026, 10, 0}, varanasi);
    app::Session session;
    ASSERT_TRUE(session.RunCalculation(view));
    const report::ReportData data = report::ReportFromReading(session.Reading(), "2026-12-13");
    ASSERT_TRUE(data.Birth && data.Current);
    EXPECT_EQ(data.Birth->PlaceName, "Varanasi, Uttar Pradesh, India");
    EXPECT_EQ(data.Birth->ZoneName, "Asia/Kolkata");
    EXPECT_FALSE(data.Current->PlaceName.has_value()) << "typed by hand";
    // PdfBytes builds the document in memory; it is written to a file only so pdftotext can read
    // it.
    const QByteArray pdf = report::PdfBytes(data, QPageSize(QPageSize::A4));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("sita.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    const QString text =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file.fileName(), QStringLiteral("-")})
            .simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Place Varanasi, Uttar Pradesh, India"))) << text.toStdString();
    // Only the first 400 characters are printed on failure to keep the message short.
    EXPECT_TRUE(text.contains(QStringLiteral("Time Zone Name Asia/Kolkata"))) << text.left(400).toStdString();
}

TEST_F(ReportText, NumbersEveryPageAndEmbedsItsFonts) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {path_});
    // pdfinfo's "Pages:" line gives the count that every "Page n of N" footer must carry.
    const QRegularExpression pagesLine(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto match = pagesLine.match(info);
    ASSERT_TRUE(match.hasMatch()) << info.toStdString();
    const int pages = match.captured(1).toInt();
    // The report runs to at least three pages on A4.
    EXPECT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(text_.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages))) << page;
    EXPECT_TRUE(info.contains(QStringLiteral("A4"))) << info.toStdString();

    // pdffonts prints two header lines before one row per font, hence mid(2) below.
    const QStringList fonts = Poppler(QStringLiteral("pdffonts"), {path_}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2) << "no fonts listed";
    for (const QString& row : fonts.mid(2)) {
        // name type encoding emb sub uni object ID
        const QStringList cells = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(cells.size(), 7) << row.toStdString();
        // Counted from the right because a font type can hold spaces; the fifth cell from the end
        // is the emb column.
        EXPECT_EQ(cells[cells.size() - 5], QStringLiteral("yes")) << "not embedded: " << row.toStdString();
    }
}

// The kinds of block that must not end a page: what they head follows them.
bool Heads(const std::string& kind) {
    // The layout test flags a page whose last block is one of these kinds.
    return kind == "title" || kind == "heading" || kind == "subheading" || kind == "table-header";
}

// On each paper the report is written on, and on A5, where the timeline
// table runs over a page.
struct PaperSizeCase {
    const char* Name;
    QPageSize::PageSizeId Size;
};
// Inherits ReportText to reuse the report data built in its suite setup.
class ReportOnPaper : public ReportText, public testing::WithParamInterface<PaperSizeCase> {};

TEST_P(ReportOnPaper, NoHeadingEndsAPageAndNoBlockSpillsOver) {
    const QPageSize::PageSizeId size = GetParam().Size;
    QByteArray sink;
    QBuffer buffer(&sink);
    buffer.open(QIODevice::WriteOnly);
    // Nothing goes to disk; the writer hands LayOut the paper under test.
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(size));
    const report::ReportLayout layout = report::LayOut(*data_, writer);
    // Pages holds one page index for each block.
    ASSERT_EQ(layout.Pages.size(), layout.Blocks.size());
    std::vector<double> used(static_cast<std::size_t>(layout.PageCount), 0);
    int repeated = 0;
    for (std::size_t i = 0; i < layout.Blocks.size(); ++i) {
        const auto page = static_cast<std::size_t>(layout.Pages[i]);
        const report::BlockSize& b = layout.Blocks[i].Size;
        // The very first block is never counted as first on a page, so it takes no repeat height.
        const bool firstOnPage = i > 0 && layout.Pages[i - 1] != layout.Pages[i];
        // A table row that opens a page must bring its repeated column headings, shown by a
        // nonzero RepeatHeight.
        if (firstOnPage && layout.Blocks[i].Kind == "table-row") {
            EXPECT_GT(b.RepeatHeight, 0) << "a table goes on without its column headings";
            ++repeated;
        }
        // Space before is added only when something already sits on the page; for example, heights
        // 60 then 30 with 20 before come to 110 and would spill over a body height of 100.
        used[page] += (firstOnPage ? b.RepeatHeight : 0) + (used[page] > 0 ? b.SpaceBefore : 0) + b.Height;
        EXPECT_LE(used[page], layout.BodyHeight) << "block " << i << " (" << layout.Blocks[i].Text << ") spills over";
        // The final block is never counted as last on a page, so a heading at the very end is not
        // flagged.
        const bool lastOnPage = i + 1 < layout.Blocks.size() && layout.Pages[i + 1] != layout.Pages[i];
        if (lastOnPage) {
            EXPECT_FALSE(Heads(layout.Blocks[i].Kind)) << "page " << page + 1 << " ends with " << layout.Blocks[i].Kind
                                                       << " '" << layout.Blocks[i].Text << "'";
        }
    }
    // On A5 the timeline must break across pages, or the repeat check above would have run on
    // nothing.
    if (size == QPageSize::A5) {
        EXPECT_GT(repeated, 0) << "the table fits on one page: nothing shows the repeat";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReportOnPaper,
                         testing::Values(PaperSizeCase{"A4", QPageSize::A4}, PaperSizeCase{"Letter", QPageSize::Letter},
                                         PaperSizeCase{"A5", QPageSize::A5}),
                         testsupport::RowName{});

// The paginator on its own: one named row a rule.
struct PaginationCase {
    const char* Name;
    // Each block reads height, space before, kept with the next block, and, where given, the
    // height repeated at a page top.
    std::vector<report::BlockSize> Blocks;
    double PageHeight;
    // Expected zero-based page for each block, in order.
    std::vector<int> Pages;
};

class Paginate : public ::testing::TestWithParam<PaginationCase> {};

TEST_P(Paginate, PlacesEachBlock) {
    const PaginationCase& c = GetParam();
    // One page index comes back per block; no blocks give an empty result.
    EXPECT_EQ(report::Paginate(c.Blocks, c.PageHeight), c.Pages);
}

// In ARepeatedHeadingTakesRoomAtThePageTop the third block opens page 1 at 20 + 30 = 50, the
// fourth reaches 80 and the fifth would make 110, so it opens page 2; in
// AChainOfKeptBlocksMovesAsOne, 50 + 10 + 10 + 35 = 105, so both kept blocks go to page 1 with the
// 35 they lead.
INSTANTIATE_TEST_SUITE_P(
    Rules, Paginate,
    ::testing::Values(
        PaginationCase{"EverythingFitsOnOnePage", {{30, 0, false}, {30, 5, false}, {30, 5, false}}, 100, {0, 0, 0}},
        PaginationCase{"ABlockThatDoesNotFitStartsTheNextPage", {{60, 0, false}, {50, 0, false}}, 100, {0, 1}},
        PaginationCase{"ABlockThatFitsExactlyStays", {{60, 0, false}, {40, 0, false}}, 100, {0, 0}},
        PaginationCase{
            "AHeadingGoesOverWithWhatItHeads", {{70, 0, false}, {10, 0, true}, {25, 0, false}}, 100, {0, 1, 1}},
        PaginationCase{"AChainOfKeptBlocksMovesAsOne",
                       {{50, 0, false}, {10, 0, true}, {10, 0, true}, {35, 0, false}},
                       100,
                       {0, 1, 1, 1}},
        PaginationCase{"SpaceBeforeIsDroppedAtTheTopOfAPage", {{90, 0, false}, {100, 20, false}}, 100, {0, 1}},
        PaginationCase{"SpaceBeforeCountsWithinAPage", {{60, 0, false}, {30, 20, false}}, 100, {0, 1}},
        PaginationCase{"AKeptRunTallerThanAPageBreaksWhereItMust",
                       {{10, 0, false}, {60, 0, true}, {60, 0, false}},
                       100,
                       {0, 0, 1}},
        PaginationCase{"ABlockTallerThanAPageGetsAPageOfItsOwn",
                       {{10, 0, false}, {150, 0, false}, {10, 0, false}},
                       100,
                       {0, 1, 2}},
        PaginationCase{"ARepeatedHeadingTakesRoomAtThePageTop",
                       {{60, 0, false}, {30, 0, false}, {30, 0, false, 20}, {30, 0, false, 20}, {30, 0, false, 20}},
                       100,
                       {0, 0, 1, 1, 2}},
        PaginationCase{"NoBlocksNoPages", {}, 100, {}}),
    testsupport::RowName{});

struct PaperCase {
    const char* Name;
    QLocale::Language Language;
    QLocale::Territory Territory;
    QPageSize::PageSizeId Size;
};

class PaperByLocale : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PaperByLocale, ChoosesTheLocalPaper) {
    const PaperCase& c = GetParam();
    // Territory, not language, decides in these rows: Spanish gets Letter in Mexico and A4 in
    // Spain.
    EXPECT_EQ(report::PageSizeFor(QLocale(c.Language, c.Territory)).id(), c.Size);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, PaperByLocale,
    ::testing::Values(PaperCase{"UnitedStates", QLocale::English, QLocale::UnitedStates, QPageSize::Letter},
                      PaperCase{"CanadaEnglish", QLocale::English, QLocale::Canada, QPageSize::Letter},
                      PaperCase{"CanadaFrench", QLocale::French, QLocale::Canada, QPageSize::Letter},
                      PaperCase{"Mexico", QLocale::Spanish, QLocale::Mexico, QPageSize::Letter},
                      PaperCase{"Philippines", QLocale::Filipino, QLocale::Philippines, QPageSize::Letter},
                      PaperCase{"UnitedKingdom", QLocale::English, QLocale::UnitedKingdom, QPageSize::A4},
                      PaperCase{"India", QLocale::Hindi, QLocale::India, QPageSize::A4},
                      PaperCase{"Germany", QLocale::German, QLocale::Germany, QPageSize::A4},
                      PaperCase{"Spain", QLocale::Spanish, QLocale::Spain, QPageSize::A4},
                      PaperCase{"CLocale", QLocale::C, QLocale::AnyTerritory, QPageSize::A4}),
    testsupport::RowName{});

TEST(WritePdf, AMissingFolderWritesNothing) {
    QTemporaryDir dir;
    report::ReportData data;
    data.Title = "Nothing";
    // A report with only a title is enough to reach the file write.
    const app::WriteResult written = report::WritePdf(
        data, dir.filePath(QStringLiteral("no/such/folder/report.pdf")).toStdString(), QPageSize(QPageSize::A4));
    EXPECT_FALSE(written.Ok);
    // Reason carries the system's error text rather than a code.
    EXPECT_EQ(written.Reason, "No such file or directory") << "the system's reason";
    // No temporary or partial file may appear in the existing top folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
    // A platform already named in the environment is kept; otherwise offscreen lets the tests draw
    // without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before InitGoogleTest and kept alive through every test, since the suites draw with
    // Qt's fonts and writers.
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
