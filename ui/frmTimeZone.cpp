/*
 * A modal list of the zones in app::TimeZones, in table order, so a list row is also the table
 * index. Choosing a row, by double-click or by Enter on a current item, passes its hour and minute
 * texts to write_ and accepts; Quit or a double-click on empty space rejects without writing.
 */
#include "ui/frmTimeZone.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Platform.hpp"
#include "app/TimeZones.hpp"
#include "ui/Look.hpp"
#include "ui/Text.hpp"

namespace ui {

frmTimeZone::frmTimeZone(QWidget* parent, std::function<void(const QString&, const QString&)> write)
    : QDialog(parent), write_(std::move(write)) {
    setObjectName(QStringLiteral("frmTimeZone"));
    setWindowTitle(Q(app::WindowTitle));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* hint = PlainLabel(
        QStringLiteral("Double-click a time zone, or choose it and press Enter, to fill in its hour and minute."),
        this);
    hint->setObjectName(QStringLiteral("hint"));
    column->addWidget(hint);
    lstTimeZone_ = new QListWidget(this);
    lstTimeZone_->setObjectName(QStringLiteral("lstTimeZone"));
    for (const auto& zone : app::TimeZones) lstTimeZone_->addItem(Q(zone.DisplayText));
    // No row is current at first, so Enter does nothing until a row is chosen.
    lstTimeZone_->setCurrentRow(-1);
    lstTimeZone_->setAccessibleName(QStringLiteral("Time zones"));
    connect(lstTimeZone_, &QListWidget::itemDoubleClicked, this, &frmTimeZone::Choose);
    // Enter on the list, and a double-click on its empty part.
    lstTimeZone_->installEventFilter(this);
    // Mouse events reach the list's viewport, not the list itself, so the viewport needs the
    // filter too.
    lstTimeZone_->viewport()->installEventFilter(this);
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

bool frmTimeZone::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstTimeZone_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter with a current item chooses it and is consumed, so the key does not also reach the
        // dialog's default-button handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && lstTimeZone_->currentItem()) {
            Choose();
            return true;
        }
    }
    // itemAt returns null off the rows, which is what makes this a double-click beside them.
    if (watched == lstTimeZone_->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        !lstTimeZone_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmTimeZone::Choose() {
    const int row = lstTimeZone_->currentRow();
    // The range check guards the table index; the dialog is accepted even when no valid row is
    // current.
    if (row >= 0 && row < static_cast<int>(app::TimeZones.size())) {
        const auto& zone = app::TimeZones[static_cast<std::size_t>(row)];
        write_(Q(app::ZoneHourText(zone)), Q(app::ZoneMinuteText(zone)));
    }
    accept();
}

}  // namespace ui
