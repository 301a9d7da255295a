#include "ui/frmTimeZone.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Platform.hpp"
#include "app/TimeZones.hpp"
#include "ui/Text.hpp"

namespace ui {

frmTimeZone::frmTimeZone(QWidget* parent, std::function<void(const QString&, const QString&)> write)
    : QDialog(parent), write_(std::move(write)) {
    setObjectName(QStringLiteral("frmTimeZone"));
    setWindowTitle(Q(app::WindowTitle));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* hint = new QLabel(QStringLiteral("Double-click a time zone to fill in its hour and minute."), this);
    hint->setObjectName(QStringLiteral("hint"));
    column->addWidget(hint);
    lstTimeZone_ = new QListWidget(this);
    lstTimeZone_->setObjectName(QStringLiteral("lstTimeZone"));
    for (const auto& zone : app::TimeZones) lstTimeZone_->addItem(Q(zone.DisplayText));
    lstTimeZone_->setCurrentRow(-1);
    connect(lstTimeZone_, &QListWidget::itemDoubleClicked, this, &frmTimeZone::Choose);
    column->addWidget(lstTimeZone_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* quit = new QPushButton(QStringLiteral("&Quit"), this);
    quit->setObjectName(QStringLiteral("cmdQuit"));
    quit->setAutoDefault(false);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(quit);
    column->addLayout(buttons);
    resize(420, 460);
}

void frmTimeZone::Choose() {
    const int row = lstTimeZone_->currentRow();
    if (row >= 0 && row < static_cast<int>(app::TimeZones.size())) {
        const auto& zone = app::TimeZones[static_cast<std::size_t>(row)];
        write_(Q(app::ZoneHourText(zone)), Q(app::ZoneMinuteText(zone)));
    }
    accept();
}

}  // namespace ui
