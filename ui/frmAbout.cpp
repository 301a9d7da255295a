/*
 * Builds the modal About dialog: the picture at the top left, and beside it a column with the
 * title, the description and licence text, the data credits, the branding offer, the shared offer
 * links and OK. Each text label is fixed at 420 pixels and wraps. A fixed-size constraint on the
 * outer layout sizes the dialog to its contents and stops it being resized.
 */
#include "ui/frmAbout.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Platform.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/Look.hpp"
#include "ui/SharedBlocks.hpp"
#include "ui/Text.hpp"

namespace ui {

frmAbout::frmAbout(QWidget* parent, DesktopApp& app) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(Q(app::WindowTitle));
    setModal(true);
    // Made the dialog's own layout here, so layout() at the end returns this row.
    auto* row = new QHBoxLayout(this);
    row->addWidget(AboutPicture(this), 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    auto* heading = PlainLabel(Q(app::WindowTitle), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setProperty("role", QStringLiteral("title"));
    column->addWidget(heading);
    // AboutText is read as UTF-8, and the licence sentences follow it, starting with a space.
    auto* text = PlainLabel(QString::fromUtf8(AboutText) +
                                QStringLiteral(" This program is free software under the GNU Affero General Public "
                                               "License, version 3 or later (AGPL-3.0-or-later). Its precise "
                                               "positions come from the Swiss Ephemeris by Astrodienst AG, used "
                                               "under the AGPL."),
                            this);
    text->setObjectName(QStringLiteral("lblDescription"));
    text->setWordWrap(true);
    // A fixed width gives the wrapped label a set line length, so its height follows from the text
    // alone.
    text->setFixedWidth(420);
    column->addWidget(text);
    auto* credits = PlainLabel(QStringLiteral("Places in the City fields' atlas come from GeoNames (geonames.org), "
                                              "licensed under Creative Commons Attribution 4.0 (CC BY 4.0). Historical "
                                              "time zones come from the IANA tz database installed on this computer."),
                               this);
    credits->setObjectName(QStringLiteral("lblCredits"));
    credits->setWordWrap(true);
    credits->setFixedWidth(420);
    column->addWidget(credits);
    auto* offer = PlainLabel(QString::fromUtf8(BrandingOffer), this);
    offer->setWordWrap(true);
    offer->setFixedWidth(420);
    column->addWidget(offer);
    AddOfferLinks(column, app, this);
    // When the picture is taller than the texts, the stretch takes up the gap and keeps OK at the
    // bottom.
    column->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    // The window opens with OK in focus, so that Enter closes it rather than
    // opening a link's page.
    ok->setFocus(Qt::OtherFocusReason);
    // accept() closes the dialog with an Accepted result.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(ok, 0, Qt::AlignRight);
    row->addLayout(column, 1);
    // SetFixedSize fixes the dialog to the layout's size hint, so the window can be neither
    // resized nor shrunk.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace ui
