#pragma once
// The printed report: the reading laid out on A4 or Letter pages with real,
// selectable text, drawn on a PDF writer or a printer.

#include <QByteArray>
#include <QPageSize>
#include <string>
#include <vector>

#include "app/FileIo.hpp"
#include "report/Pagination.hpp"
#include "report/ReportData.hpp"

class QLocale;
class QPagedPaintDevice;

namespace report {

// Letter where the locale's territory uses it (the Americas' Letter
// countries and the Philippines), A4 elsewhere.
QPageSize PageSizeFor(const QLocale& locale);

// The blocks of the report laid out for a device, with their pages; the
// pagination can be checked without drawing.
struct LaidOutBlock {
    BlockSize Size;
    std::string
        Kind;  // "title", "heading", "subheading", "line", "row", "table-header", "table-row", "picture", "band"
    std::string Text;  // what the block shows first, for checks
};
struct ReportLayout {
    std::vector<LaidOutBlock> Blocks;
    std::vector<int> Pages;  // the page of each block
    int PageCount = 0;
    double BodyHeight = 0;  // room for blocks on a page, in device units
};
ReportLayout LayOut(const ReportData& data, QPagedPaintDevice& device);

// Draws the report on the device, which is set up (page size, margins) and
// not yet painted on. Returns the number of pages, 0 when painting failed.
int Render(const ReportData& data, QPagedPaintDevice& device);

// The report as a PDF file's bytes.
QByteArray PdfBytes(const ReportData& data, const QPageSize& pageSize);

// Writes the PDF to a temporary file beside the target and renames it over
// the target, as app::WriteFileAtomicallyWithReason writes (links followed
// by the same rule); not Ok, with the reason, and the target as it was,
// when it cannot be written.
app::WriteResult WritePdf(const ReportData& data, const std::string& path, const QPageSize& pageSize);

}  // namespace report
