#include "cli/PdfReport.hpp"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <memory>
#include <ostream>

#include "cli/Output.hpp"
#include "report/Report.hpp"
#include "report/ReportContent.hpp"

namespace cli {

int WritePdfReport(const app::ReadingFacts& reading, const std::string& path, std::ostream& err) {
    // The report's fonts need a GUI application; the command line draws
    // offscreen, with or without a display.
    int argc = 3;
    char name[] = "sadesati", platform[] = "-platform", offscreen[] = "offscreen";
    char* argv[] = {name, platform, offscreen, nullptr};
    std::unique_ptr<QGuiApplication> application;
    QtMessageHandler previous = nullptr;
    if (!QCoreApplication::instance()) {
        // Qt's notes about the desktop session it does not need are not the
        // command line's to print.
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
        });
        application = std::make_unique<QGuiApplication>(argc, argv);
    }

    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    const report::ReportData data = report::ReportFromReading(reading, today);
    const app::WriteResult written = report::WritePdf(data, path, report::PageSizeFor(QLocale::system()));
    if (application) {
        application.reset();
        qInstallMessageHandler(previous);
    }
    if (!written.Ok) {
        // Why, as the system gave it, as for --save.
        err << "sadesati: the report could not be written to " << path << ": " << written.Reason << '\n';
        return 1;
    }
    return 0;
}

}  // namespace cli
