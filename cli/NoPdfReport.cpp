// A build without Qt has no printed report.
#include "cli/PdfReport.hpp"

#include <ostream>

namespace cli {

int WritePdfReport(const app::ReadingFacts&, const std::string&, std::ostream& err) {
    err << "sadesati: this build writes no PDF (it was built without Qt)\n";
    return 1;
}

}  // namespace cli
