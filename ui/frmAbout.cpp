#include "ui/frmAbout.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Platform.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/Look.hpp"
#include "ui/Text.hpp"

namespace ui {

frmAbout::frmAbout(QWidget* parent, DesktopApp& app) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(Q(app::WindowTitle));
    setModal(true);
    auto* row = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/signs/About.jpg")));
    picture->setFixedSize(200, 200);
    row->addWidget(picture, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    auto* heading = new QLabel(Q(app::WindowTitle), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setStyleSheet(QStringLiteral("color: #5a2d0c; font-size: 13pt; font-weight: bold;"));
    column->addWidget(heading);
    auto* text = new QLabel(QString::fromUtf8(AboutText) +
                                QStringLiteral(" This program is free software under the GNU Affero General Public "
                                               "License, version 3 or later (AGPL-3.0-or-later). Its precise "
                                               "positions come from the Swiss Ephemeris by Astrodienst AG, used "
                                               "under the AGPL."),
                            this);
    text->setObjectName(QStringLiteral("lblDescription"));
    text->setWordWrap(true);
    text->setFixedWidth(420);
    column->addWidget(text);
    auto* credits = new QLabel(QStringLiteral("Places in the City fields' atlas come from GeoNames (geonames.org), "
                                              "licensed under Creative Commons Attribution 4.0 (CC BY 4.0). Historical "
                                              "time zones come from the IANA tz database installed on this computer."),
                               this);
    credits->setObjectName(QStringLiteral("lblCredits"));
    credits->setWordWrap(true);
    credits->setFixedWidth(420);
    column->addWidget(credits);
    auto* offer = new QLabel(QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                                            "online. Get this software fully branded for your website."),
                             this);
    offer->setWordWrap(true);
    offer->setFixedWidth(420);
    column->addWidget(offer);
    auto* details = new LinkLabel(QStringLiteral("lblCoBrand"), QStringLiteral("Click here for more details."), this);
    connect(details, &LinkLabel::clicked, &app, [&app] { app.Pages().OpenFullBrandPage(); });
    column->addWidget(details);
    auto* home = new LinkLabel(QStringLiteral("lblHomePage"), QString::fromUtf8(HomePageInvitation), this);
    connect(home, &LinkLabel::clicked, &app, [&app] { app.Pages().OpenHomePage(); });
    column->addWidget(home);
    column->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(ok, 0, Qt::AlignRight);
    row->addLayout(column, 1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace ui
