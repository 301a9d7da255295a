/*
 * Turns a ReportData into printed pages in three steps. First, Compose walks the sections in a
 * fixed order and has a Composer record a column of Blocks. Each block holds its size in device
 * units and closures that draw it at a given top. Paginate then assigns each block a page. Render
 * replays the draw closures page by page, adds the repeated table headings and a footer, and lays
 * out the same blocks on the same device, so its pages match those LayOut reports without drawing.
 * PdfBytes runs Render on a PDF writer over a memory buffer, and WritePdf stores those bytes.
 */
#include "report/Report.hpp"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "app/FileIo.hpp"
#include "report/Palette.hpp"
#include "report/SignPictures.hpp"
#include "report/TimelineBand.hpp"

namespace report {
namespace {

// Builds the QString from the string's size rather than from a terminator, and reads the bytes as
// UTF-8.
QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Territories that print on Letter paper; the rest of the world uses A4.
constexpr std::array LetterTerritories{
    QLocale::UnitedStates, QLocale::Canada,      QLocale::Mexico,     QLocale::Belize,    QLocale::Chile,
    QLocale::Colombia,     QLocale::CostaRica,   QLocale::ElSalvador, QLocale::Guatemala, QLocale::Nicaragua,
    QLocale::Panama,       QLocale::Philippines, QLocale::PuertoRico, QLocale::Venezuela,
};

// Each name goes through the consteval Colour lookup, so a name the palette lacks stops the build
// instead of giving a wrong colour at run time.
const QColor Ink = PaletteColour(Colour("Ink"));
const QColor HeadingInk = PaletteColour(Colour("HeadingInk"));
const QColor StatusInk = PaletteColour(Colour("SaturnInk"));
const QColor NameInk = PaletteColour(Colour("NameInk"));
const QColor NoteInk = PaletteColour(Colour("NoteInk"));
const QColor Rule = PaletteColour(Colour("Rule"));
const QColor TableHeaderFill = PaletteColour(Colour("TableHeader"));
const QColor TableStripe = PaletteColour(Colour("Stripe"));

// Both units are in inches, so multiplying by the device's dots per inch gives device units; at
// 1200 dpi, Mm(4) is 4 / 25.4 × 1200 ≈ 189 units.
constexpr double Millimetre = 1 / 25.4;  // inches
constexpr double Point = 1 / 72.0;       // inches
constexpr double PictureSide = 42;       // millimetres
// The band is drawn as if it were 900 units wide and then scaled to the page width, so its drawing
// code never sees device units.
constexpr double BandLogicalWidth = 900;

QFont Face(double points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    // Any letter spacing turns ligatures off: "fi" stays two letters that a
    // reader's search finds.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    return f;
}

// Info is all that pagination and LayOut need. Draw paints the block with its top at y, and
// Repeat, when set, paints the column headings above a block that opens a page.
struct Block {
    LaidOutBlock Info;
    std::function<void(QPainter&, double y)> Draw;
    std::function<void(QPainter&, double y)> Repeat;  // drawn above it at the top of a page
};

// One line of wrapped text: its characters and where its baseline lies.
struct TextLine {
    QString Text;
    // Ascent is the distance from the line's top to its baseline; Height is the distance to the
    // next line's top.
    double Ascent = 0, Height = 0;
};

// Lays the report out as a column of blocks for one device.
class Composer {
public:
    // The resolution and the usable width are read once, so every size the composer produces is in
    // this device's units.
    explicit Composer(QPagedPaintDevice& device)
        : device_(device), dpi_(device.logicalDpiY()), width_(device.width()) {}

    double Mm(double mm) const { return mm * Millimetre * dpi_; }
    double Pt(double pt) const { return pt * Point * dpi_; }
    double Width() const { return width_; }

    // Each QTextLayout line is cut from the text at the width and trimmed of surrounding blanks.
    // Empty text produces no lines, so one blank line of the font's height is added instead;
    // callers such as Row rely on front() existing.
    std::vector<TextLine> Wrap(const QString& text, const QFont& font, double width) const {
        std::vector<TextLine> lines;
        QTextLayout layout(text, font, &device_);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.push_back({text.mid(line.textStart(), line.textLength()).trimmed(), line.ascent(), line.height()});
        }
        layout.endLayout();
        if (lines.empty())
            lines.push_back(
                {QString(), QFontMetricsF(font, &device_).ascent(), QFontMetricsF(font, &device_).height()});
        return lines;
    }

    void Add(const std::string& kind, const QString& text, BlockSize size,
             std::function<void(QPainter&, double)> draw) {
        // The Repeat closure starts empty; only TableRow fills it in.
        blocks_.push_back({{size, kind, text.toStdString()}, std::move(draw), {}});
    }

    // A paragraph, one block a line; its first line keeps with the second and
    // its last but one with the last, so no line stands alone on a page.
    void Paragraph(const QString& text, const QFont& font, const QColor& ink, double indent = 0, double spaceBefore = 0,
                   const std::string& kind = "line") {
        const std::vector<TextLine> lines = Wrap(text, font, width_ - indent);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const TextLine line = lines[i];
            const bool keep = lines.size() > 1 && (i == 0 || i + 2 == lines.size());
            // The closure copies the line, font, ink and indent, because it runs in Render long
            // after this call's locals are gone.
            Add(kind, line.Text, {line.Height, i == 0 ? spaceBefore : 0, keep}, [=](QPainter& p, double y) {
                p.setFont(font);
                p.setPen(ink);
                p.drawText(QPointF(indent, y + line.Ascent), line.Text);
            });
        }
    }

    void Title(const QString& text) {
        const QFont font = Face(18, true);
        const std::vector<TextLine> lines = Wrap(text, font, width_);
        const double rule = Pt(2);
        // The block's height includes two rule thicknesses below the text, which leaves room for
        // the rule drawn one thickness under the last line.
        double height = 2 * rule;
        for (const auto& l : lines) height += l.Height;
        const double w = width_;
        // A title keeps with the next block, so it never ends a page alone.
        Add("title", text, {height, 0, true}, [=](QPainter& p, double y) {
            p.setFont(font);
            p.setPen(NameInk);
            for (const auto& l : lines) {
                p.drawText(QPointF(0, y + l.Ascent), l.Text);
                y += l.Height;
            }
            p.setPen(QPen(Rule, rule / 2));
            p.drawLine(QPointF(0, y + rule), QPointF(w, y + rule));
        });
    }

    void Heading(const QString& text, bool section) {
        const QFont font = Face(section ? 14 : 11, true);
        const QFontMetricsF m(font, &device_);
        // A section heading reserves 3 pt below its text for a thin rule drawn 1.5 pt under it. A
        // subheading has no rule and less space above, 9 pt against 16 pt. Both keep with the next
        // block.
        const double rule = section ? Pt(3) : 0, w = width_, below = Pt(1.5), thin = Pt(0.8);
        Add(section ? "heading" : "subheading", text, {m.height() + rule, Pt(section ? 16 : 9), true},
            [=](QPainter& p, double y) {
                p.setFont(font);
                p.setPen(section ? NameInk : HeadingInk);
                p.drawText(QPointF(0, y + m.ascent()), text);
                if (section) {
                    p.setPen(QPen(Rule, thin));
                    p.drawLine(QPointF(0, y + m.height() + below), QPointF(w, y + m.height() + below));
                }
            });
    }

    // A heading and its value side by side; a long value goes under its
    // heading as a paragraph instead.
    void Row(const QString& heading, const QString& value) {
        const QFont headFont = Face(9.5, true), valueFont = Face(10);
        // The heading column takes 30% of the width and the value column the rest after a 4 mm
        // gap.
        const double headWidth = width_ * 0.3, gap = Mm(4), valueWidth = width_ - headWidth - gap;
        const std::vector<TextLine> head = Wrap(heading, headFont, headWidth);
        const std::vector<TextLine> values = Wrap(value, valueFont, valueWidth);
        // A value longer than four lines becomes a heading paragraph kept with a value paragraph.
        // The value can then break across pages line by line, instead of forming one tall block
        // that cannot be cut.
        if (values.size() > 4) {
            Paragraph(heading, headFont, HeadingInk, 0, Pt(5), "row");
            KeepWithNext();
            Paragraph(value, valueFont, Ink, 0, Pt(1));
            return;
        }
        double headHeight = 0, valueHeight = 0;
        for (const auto& l : head) headHeight += l.Height;
        for (const auto& l : values) valueHeight += l.Height;
        // When the value's first line has the larger ascent (10 pt against 9.5 pt), shift is
        // positive. The heading then moves down by shift and its column grows by the same amount,
        // so the block's height is the taller column after alignment.
        const double shift = values.front().Ascent - head.front().Ascent;
        headHeight += std::max(0.0, shift);
        valueHeight += std::max(0.0, -shift);
        Add("row", heading + QStringLiteral(": ") + value, {std::max(headHeight, valueHeight), Pt(3), false},
            [=](QPainter& p, double y) {
                // The first lines of heading and value share their baseline.
                const double shift = values.front().Ascent - head.front().Ascent;
                double hy = y + std::max(0.0, shift), vy = y + std::max(0.0, -shift);
                p.setFont(headFont);
                p.setPen(HeadingInk);
                for (const auto& l : head) {
                    p.drawText(QPointF(0, hy + l.Ascent), l.Text);
                    hy += l.Height;
                }
                p.setFont(valueFont);
                p.setPen(Ink);
                for (const auto& l : values) {
                    p.drawText(QPointF(headWidth + gap, vy + l.Ascent), l.Text);
                    vy += l.Height;
                }
            });
    }

    void SignPicture(const QString& english, const QString& vedic, const QString& caption) {
        const double side = Mm(PictureSide);
        // A name with no sign number leaves the picture blank, but the text keeps its place to the
        // right of the square.
        const std::optional<int> sign = SignOfEnglishName(english);
        const QFont big = Face(20, true), small = Face(10);
        const QFontMetricsF bm(big, &device_), sm(small, &device_);
        const double x = side + Mm(8);
        Add("picture", vedic, {side, Pt(8), false}, [=](QPainter& p, double y) {
            if (sign) {
                p.save();
                p.translate(0, y);
                // The picture is drawn in its own SignPictureSize units and scaled so that its
                // side is 42 mm.
                p.scale(side / SignPictureSize, side / SignPictureSize);
                DrawSignPicture(p, *sign);
                p.restore();
            }
            // The name and caption are centred together on the picture's vertical middle.
            const double top = y + side / 2 - (bm.height() + sm.height()) / 2;
            p.setFont(big);
            p.setPen(NameInk);
            p.drawText(QPointF(x, top + bm.ascent()), vedic);
            p.setFont(small);
            p.setPen(NoteInk);
            p.drawText(QPointF(x, top + bm.height() + sm.ascent()), caption);
        });
    }

    void Band(const TimelineSection& t) {
        // The scale maps the band's 900 logical units onto the page width. Its height and its
        // 11-pixel font are set in logical units and grow with the same scale.
        const double scale = width_ / BandLogicalWidth;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        // The section is captured by reference, so the ReportData must stay alive until the blocks
        // are drawn; Compose and Render both use the blocks within the same call.
        Add("band", QStringLiteral("band"), {TimelineBandHeight * scale, Pt(6), false}, [=, &t](QPainter& p, double y) {
            p.save();
            p.translate(0, y);
            p.scale(scale, scale);
            DrawTimelineBand(p, BandLogicalWidth, t.Timeline, t.Now, font, t.Birth);
            p.restore();
        });
    }

    // One row of the timeline's table: single-line cells. The column headings
    // come again above a row that starts a page.
    void TableRow(const std::array<QString, 5>& cells, bool header, bool stripe, bool keepWithNext) {
        const QFont font = Face(9, header);
        const QFontMetricsF m(font, &device_);
        // Columns starts at 0 and ends with the fifth column at 76% of the width; each cell is
        // drawn 3 pt in from its column's edge.
        constexpr std::array<double, 5> Columns{0, 0.17, 0.37, 0.52, 0.76};  // left edges, as parts of the width
        const double pad = Pt(3), height = m.height() + 2 * pad, w = width_;
        // The check text joins only the period, phase and start cells.
        Add(header ? "table-header" : "table-row", cells[0] + QLatin1Char('|') + cells[1] + QLatin1Char('|') + cells[3],
            {height, header ? Pt(6) : 0, keepWithNext}, [=](QPainter& p, double y) {
                if (header || stripe) p.fillRect(QRectF(0, y, w, height), header ? TableHeaderFill : TableStripe);
                p.setFont(font);
                p.setPen(header ? NameInk : Ink);
                for (std::size_t c = 0; c < cells.size(); ++c)
                    p.drawText(QPointF(Columns[c] * w + pad, y + pad + m.ascent()), cells[c]);
            });
        if (header) {
            // The most recent header row is kept. Every later body row copies its height as
            // RepeatHeight, so Paginate reserves room for it, and copies its Draw as Repeat, so
            // Render can paint the headings above a row that opens a page.
            tableHeader_ = blocks_.back();
        } else if (tableHeader_) {
            blocks_.back().Info.Size.RepeatHeight = tableHeader_->Info.Size.Height;
            blocks_.back().Repeat = tableHeader_->Draw;
        }
    }

    // The last block goes to a page with the next one.
    void KeepWithNext() {
        if (!blocks_.empty()) blocks_.back().Info.Size.KeepWithNext = true;
    }

    std::vector<Block> Take() { return std::move(blocks_); }

private:
    QPagedPaintDevice& device_;
    double dpi_;
    double width_;
    std::vector<Block> blocks_;
    std::optional<Block> tableHeader_;
};

// Each line becomes a Row. The place and zone name rows appear only when the section has them.
void Details(Composer& c, const DetailsSection& s) {
    c.Heading(Q(s.Title), false);
    for (const Line& l : s.Lines) c.Row(Q(l.Heading), Q(l.Value));
    if (s.PlaceName) c.Row(QStringLiteral("Place"), Q(*s.PlaceName));
    if (s.ZoneName) c.Row(QStringLiteral("Time Zone Name"), Q(*s.ZoneName));
}

void Verdict(Composer& c, const ReportData& d) {
    const report::Verdict& v = d.Verdict;
    c.Heading(QStringLiteral("Sade Sati"), true);
    // The status is kept with the Saturn line, so the verdict's two lines share a page.
    c.Paragraph(Q(v.Status), Face(13, true), StatusInk, 0, c.Pt(6));
    c.KeepWithNext();
    c.Paragraph(Q(v.SaturnLine), Face(10.5, true), StatusInk, 0, c.Pt(3));
    const std::array<std::pair<const char*, const std::optional<std::string>*>, 6> facts{{
        {"Phase", &v.Phase},
        {"Phase Dates", &v.PhaseDates},
        {"Period Began", &v.PeriodStart},
        {"Period Ends", &v.PeriodEnd},
        {"Next Sade Sati", &v.NextStart},
        {"Dhaiya", &v.DhaiyaNote},
    }};
    // Only the facts present in the verdict get a row, in this fixed order.
    for (const auto& [heading, value] : facts)
        if (*value) c.Row(QString::fromLatin1(heading), Q(**value));

    const QFont note = Face(8.5);
    // The ephemeris note appears only when its text is non-empty. The other notes appear only when
    // they are set.
    if (!d.Ephemeris.empty()) c.Paragraph(Q(d.Ephemeris), note, NoteInk, 0, c.Pt(6));
    for (const auto* extra : {&d.OpenedNote, &d.BoundaryNote, &d.DisagreementNote})
        if (*extra) c.Paragraph(Q(**extra), note, NoteInk, 0, c.Pt(2));

    c.Heading(Q(d.InterpretationHeading), false);
    c.Paragraph(Q(d.Interpretation), Face(10), Ink, 0, c.Pt(3));
    c.Heading(Q(d.RemediesHeading), false);
    double gap = c.Pt(3);
    for (const std::string& line : d.Remedies) {
        // An empty remedy line produces nothing itself but widens the space before the next line.
        // For example, "A", "", "B", "C" are placed 3 pt, 6 pt and 2 pt below what precedes them.
        if (line.empty()) {
            gap = c.Pt(6);
            continue;
        }
        c.Paragraph(Q(line), Face(10), Ink, 0, gap);
        gap = c.Pt(2);
    }
}

void MoonSign(Composer& c, const ReportData& d) {
    c.Heading(QStringLiteral("Moon Sign (Rashi)"), true);
    c.SignPicture(Q(d.MoonSignEnglish), Q(d.MoonSign),
                  QStringLiteral("The Moon sign (Rashi) at birth: %1").arg(Q(d.MoonSignEnglish)));
    for (const SignPage& page : d.SignPages) {
        c.Heading(Q(page.Caption), false);
        for (const Line& l : page.Values) c.Row(Q(l.Heading), Q(l.Value));
    }
}

void Timeline(Composer& c, const TimelineSection& t) {
    c.Heading(QStringLiteral("Timeline"), true);
    c.Paragraph(Q(t.Position), Face(10, true), StatusInk, 0, c.Pt(6));
    c.KeepWithNext();
    c.Paragraph(Q(t.Note), Face(8.5), NoteInk, 0, c.Pt(3));
    c.KeepWithNext();  // the words go with the picture they introduce
    c.Band(t);
    c.TableRow({QStringLiteral("Period"), QStringLiteral("Phase"), QStringLiteral("Sign"), QStringLiteral("From"),
                QStringLiteral("To")},
               true, false, true);
    for (std::size_t i = 0; i < t.Rows.size(); ++i) {
        const TimelineRow& r = t.Rows[i];
        // A period's first row stays with its first phase.
        const bool opensPeriod = !r.Period.empty() && i + 1 < t.Rows.size() && t.Rows[i + 1].Period.empty();
        // Odd rows are striped, counting from the first body row.
        c.TableRow({Q(r.Period), Q(r.Phase), Q(r.Sign), Q(r.From), Q(r.To)}, false, i % 2 == 1, opensPeriod);
    }
}

struct Composed {
    std::vector<Block> Blocks;
    std::vector<int> Pages;
    int PageCount = 0;
    double BodyHeight = 0, FooterHeight = 0;
};

QFont FooterFace() { return Face(8); }

// The sections are composed in reading order, and the birth, current-day and timeline sections
// only when present.
Composed Compose(const ReportData& d, QPagedPaintDevice& device) {
    Composer c(device);
    c.Title(Q(d.Title));
    if (d.Birth) Details(c, *d.Birth);
    if (d.Current) Details(c, *d.Current);
    Verdict(c, d);
    MoonSign(c, d);
    if (d.Timeline) Timeline(c, *d.Timeline);

    Composed out;
    out.Blocks = c.Take();
    // The footer reserves one line of its 8 pt face plus 5 mm; the rest of the page height is the
    // room Paginate fills.
    out.FooterHeight = QFontMetricsF(FooterFace(), &device).height() + c.Mm(5);
    out.BodyHeight = device.height() - out.FooterHeight;
    std::vector<BlockSize> sizes;
    sizes.reserve(out.Blocks.size());
    for (const Block& b : out.Blocks) sizes.push_back(b.Info.Size);
    out.Pages = Paginate(sizes, out.BodyHeight);
    // Without any blocks the count is still one page, so Render draws at least one footer.
    out.PageCount = out.Pages.empty() ? 1 : out.Pages.back() + 1;
    return out;
}

}  // namespace

QPageSize PageSizeFor(const QLocale& locale) {
    // The territory is checked against the list above; any other territory gets A4.
    const bool letter =
        std::find(LetterTerritories.begin(), LetterTerritories.end(), locale.territory()) != LetterTerritories.end();
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

ReportLayout LayOut(const ReportData& data, QPagedPaintDevice& device) {
    // LayOut runs the same Compose as Render on the same device, so the pages it reports are the
    // pages Render draws. The draw closures are dropped here.
    Composed composed = Compose(data, device);
    ReportLayout layout;
    for (Block& b : composed.Blocks) layout.Blocks.push_back(std::move(b.Info));
    layout.Pages = std::move(composed.Pages);
    layout.PageCount = composed.PageCount;
    layout.BodyHeight = composed.BodyHeight;
    return layout;
}

int Render(const ReportData& data, QPagedPaintDevice& device) {
    const Composed composed = Compose(data, device);
    QPainter p;
    // A painter that cannot begin on the device means nothing is drawn and 0 is returned.
    if (!p.begin(&device)) return 0;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont footer = FooterFace();
    const QFontMetricsF fm(footer, &device);
    const double width = device.width();
    std::size_t next = 0;
    for (int page = 0; page < composed.PageCount; ++page) {
        if (page > 0 && !device.newPage()) return 0;
        double y = 0;
        // When a page opens on a block with Repeat, the headings are drawn first and the block
        // starts below them. Paginate counted the same RepeatHeight. The first block of the report
        // is never given repeated headings.
        if (next > 0 && next < composed.Blocks.size() && composed.Blocks[next].Repeat) {
            composed.Blocks[next].Repeat(p, y);
            y += composed.Blocks[next].Info.Size.RepeatHeight;
        }
        for (; next < composed.Blocks.size() && composed.Pages[next] == page; ++next) {
            const Block& b = composed.Blocks[next];
            // Space before a block is skipped only at the very top of a page. This matches
            // Paginate, which adds it whenever something is already on the page, repeated headings
            // included.
            if (y > 0) y += b.Info.Size.SpaceBefore;
            b.Draw(p, y);
            y += b.Info.Size.Height;
        }
        // The footer: when and by what the report was made, and the page.
        const double baseline = device.height() - fm.descent();
        p.setPen(QPen(Rule, fm.height() / 16));
        p.drawLine(QPointF(0, baseline - fm.ascent() - fm.height() * 0.4),
                   QPointF(width, baseline - fm.ascent() - fm.height() * 0.4));
        p.setFont(footer);
        p.setPen(NoteInk);
        p.drawText(QPointF(0, baseline), QStringLiteral("Made on %1 by %2").arg(Q(data.MadeOn), Q(data.Program)));
        const QString number = QStringLiteral("Page %1 of %2").arg(page + 1).arg(composed.PageCount);
        // The page number is right-aligned by its measured width.
        p.drawText(QPointF(width - fm.horizontalAdvance(number), baseline), number);
    }
    return p.end() ? composed.PageCount : 0;
}

QByteArray PdfBytes(const ReportData& data, const QPageSize& pageSize) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own scope, so it finishes and is destroyed before the buffer's
        // bytes are read. The margins are 18 mm left and right, 16 mm top and 14 mm bottom.
        QPdfWriter writer(&buffer);
        writer.setPageSize(pageSize);
        writer.setPageMargins(QMarginsF(18, 16, 18, 14), QPageLayout::Millimeter);
        writer.setTitle(Q(data.Title));
        writer.setCreator(Q(data.Program));
        // A failed render yields an empty byte array, and WritePdf treats that as the failure
        // case.
        if (Render(data, writer) == 0) return {};
    }
    return buffer.data();
}

engine::Result<void> WritePdf(const ReportData& data, const std::string& path, const QPageSize& pageSize) {
    const QByteArray bytes = PdfBytes(data, pageSize);
    // Nothing is written when the PDF came out empty. Otherwise the bytes go through
    // WriteFileAtomically, and its result is returned as it stands.
    if (bytes.isEmpty()) return engine::Failure{"The report could not be drawn."};
    return app::WriteFileAtomically(path, bytes.toStdString());
}

}  // namespace report
