/*
 * Puts the report into the File menu and carries out its two actions. Both build the report data
 * from the session's current reading, stamped with today's local date. One writes it to a PDF file
 * the user chooses; the other renders it to a printer picked in the print dialog. In both, the
 * page size follows the system locale, and a failure ends in an error message rather than a
 * partial result.
 */
#include "ui/ReportActions.hpp"

#include <QAction>
#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>

#include "report/Report.hpp"
#include "report/ReportContent.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/Text.hpp"
#include "ui/TimelineView.hpp"
#include "ui/frmMain.hpp"
#include "ui/frmResult.hpp"
#include "wording/Reading.hpp"

namespace ui {
namespace {

const app::FileDialogSpec PdfDialog{"Save As PDF", "PDF files (*.pdf)", "pdf", {}};
constexpr std::string_view PdfNotSavedMessage = "The Report Could Not Be Saved.";
constexpr std::string_view NotPrintedMessage = "The Report Could Not Be Printed.";

}  // namespace

void AddReportActions(QMenu* file, DesktopApp& app) {
    file->addSeparator();
    auto* pdf = file->addAction(QStringLiteral("Save As PDF..."));
    pdf->setObjectName(QStringLiteral("mnuSavePdf"));
    QObject::connect(pdf, &QAction::triggered, &app, &DesktopApp::SaveReportAsPdf);
    auto* print = file->addAction(QStringLiteral("Print..."));
    print->setObjectName(QStringLiteral("mnuPrint"));
    print->setShortcut(QKeySequence::Print);
    QObject::connect(print, &QAction::triggered, &app, &DesktopApp::PrintReport);
}

report::ReportData DesktopApp::CurrentReport() {
    const app::CivilDate today = services_.Clock.TodayLocal();
    // Qt::ISODate gives the year, month and day in zero-padded form.
    const QString madeOn = QDate(today.Year, today.Month, today.Day).toString(Qt::ISODate);
    return report::ReportFromReading(session_.Reading(), madeOn.toStdString());
}

void DesktopApp::SaveReportAsPdf() {
    app::FileDialogSpec dialog = PdfDialog;
    dialog.SuggestedName = SuggestedFileName(session_.Reading().Name, dialog.DefaultExtension);
    const std::optional<std::string> path = services_.Files.ChooseSaveFile(dialog);
    // A cancelled dialog or an empty name ends here, and nothing is written.
    if (!path || path->empty()) return;
    // written converts to false on failure and then carries a Reason, which is shown below the
    // fixed message after a blank line.
    if (const auto written = report::WritePdf(CurrentReport(), *path, report::PageSizeFor(QLocale::system()));
        !written) {
        Prompt().ShowMessage(std::string(PdfNotSavedMessage) + "\n\n" + written.Reason(), app::MessageIcon::Error);
        return;
    }
    ShowSavedIn(wording::Id::ReportSavedTo, *path);
}

void DesktopApp::PrintReport() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(report::PageSizeFor(QLocale::system()));
    printer.setDocName(Q(wording::Title(session_.Reading().Name)));
    QPrintDialog dialog(&printer, result_);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    // Cancelling the print dialog prints nothing and shows no message.
    if (dialog.exec() != QDialog::Accepted) return;
    // A zero from Render counts as nothing printed.
    if (report::Render(CurrentReport(), printer) == 0) Prompt().ShowMessage(NotPrintedMessage, app::MessageIcon::Error);
}

}  // namespace ui
