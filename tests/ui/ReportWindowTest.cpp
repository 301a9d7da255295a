// The printed report from the result window: Save As PDF and Print.
#include "DesktopFixture.hpp"

namespace {

using namespace uitest;

// The text a PDF reader finds in a file, lines joined.
QString PdfText(const QString& path) {
    // Runs pdftotext with "-" as the output so the text comes back on standard output;
    // simplified() turns line breaks and layout gaps into single spaces, so a phrase split across
    // lines still matches. If the tool does not finish within thirty seconds, the expectation
    // fails and the text is empty or partial.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

TEST_F(Desktop, SaveAsPdfWritesTheReportOfTheReadingShown) {
    QTemporaryDir dir;
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    const QString path = dir.filePath("Asha Rao.pdf");
    // Each trigger of the save action uses one queued path. The third trigger below has none left,
    // so it stands for a cancel.
    files.Paths.push_back(path.toStdString());
    Find<QAction>(Result(), "mnuSavePdf")->trigger();
    ASSERT_EQ(files.Shown.size(), 1u);
    EXPECT_EQ(files.Shown[0].Title, "Save As PDF");
    EXPECT_EQ(files.Shown[0].DefaultExtension, "pdf");
    EXPECT_EQ(files.Shown[0].SuggestedName, "Asha Rao.pdf");
    EXPECT_TRUE(prompt.Messages.empty());
    EXPECT_EQ(Result()->statusBar()->currentMessage(), "The report was saved to " + path);
    const QString text = PdfText(path);
    for (const char* expected :
         {"Sade Sati reading for Asha Rao", "Date of Birth April 12, 1992", "Date February 22, 2011",
          "Your Saturn is in Virgo Sign.", "Kataka", "Made on 2026-12-12"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\nin: " << text.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";

    // A folder that is not there: the message, and nothing written.
    files.Paths.push_back(dir.filePath("gone/report.pdf").toStdString());
    Find<QAction>(Result(), "mnuSavePdf")->trigger();
    EXPECT_EQ(prompt.Messages,
              (std::vector<ShownMessage>{
                  {"The Report Could Not Be Saved.\n\nNo such file or directory", MessageIcon::Error}}));
    // Cancelling says nothing.
    Find<QAction>(Result(), "mnuSavePdf")->trigger();
    // Still exactly the one error from the missing folder: the cancel added no message.
    EXPECT_EQ(prompt.Messages.size(), 1u);
}

// The report dates the timeline as the Timeline tab does: on the clocks of
// the current day's place from the atlas.
TEST_F(Desktop, TheReportDatesOnThePlacesClocksLikeTheTab) {
    QTemporaryDir dir;
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    // Panel 1 is the current day. Its atlas zone, not the birth place's, decides the clocks the
    // report dates on.
    Main()->SetPlaceChoice(1, atlas::PlaceChoice{"New York City", "New York", "United States", "US", "America/New_York",
                                                 40.7143, -74.006, false});
    Click(Main(), "cmdRashi");
    ASSERT_NE(Result(), nullptr);
    const QString path = dir.filePath("ny.pdf");
    files.Paths.push_back(path.toStdString());
    Find<QAction>(Result(), "mnuSavePdf")->trigger();
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains("on the clocks of America/New_York.")) << text.toStdString();
    // Column 3 of the first row is that row's start as the Timeline tab shows it. The report must
    // carry the same text.
    const std::string first = ui::S(Find<QTableWidget>(Result(), "tblTimeline")->item(0, 3)->text());
    EXPECT_TRUE(text.contains(QString::fromStdString(first))) << first << " in: " << text.toStdString();
}

TEST_F(Desktop, PrintGoesThroughThePrintDialog) {
    QTemporaryDir dir;
    ASSERT_TRUE(app->Start());
    EnterGreenwichBirth();
    Click(Main(), "cmdRashi");
    // The dialog's own "print to file" choice stands in for a printer.
    const QString path = dir.filePath("printed.pdf");
    // The first lambda gets the modal dialog that the second one opens, and must close it.
    // Otherwise the trigger would not return.
    WithModal(
        [&path](QWidget* dialog) {
            auto* print = qobject_cast<QPrintDialog*>(dialog);
            ASSERT_NE(print, nullptr) << "not the print dialog";
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(path);
            // The dialog's own file name field is set too, when it has one, so the name the dialog
            // holds agrees with the printer's before accept().
            if (auto* file = dialog->findChild<QLineEdit*>("filename")) file->setText(path);
            print->accept();
        },
        [this] { Find<QAction>(Result(), "mnuPrint")->trigger(); });
    EXPECT_TRUE(prompt.Messages.empty());
    EXPECT_TRUE(PdfText(path).contains(QLatin1String("Sade Sati reading for Asha Rao")));

    // Cancelling prints nothing.
    QFile::remove(path);
    WithModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); },
              [this] { Find<QAction>(Result(), "mnuPrint")->trigger(); });
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
