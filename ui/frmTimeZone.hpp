#pragma once
// The time zone picker: 71 named zones; a double-click or Enter writes the
// row's hour and minute into the zone fields of one group of the input
// window. Escape, Quit, or a double-click beside the rows writes nothing.

#include <QDialog>
#include <functional>

class QListWidget;

namespace ui {

class frmTimeZone : public QDialog {
    Q_OBJECT
public:
    // write(hour, minute) fills the zone fields of the group that opened it.
    frmTimeZone(QWidget* parent, std::function<void(const QString&, const QString&)> write);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose();
    QListWidget* lstTimeZone_ = nullptr;
    std::function<void(const QString&, const QString&)> write_;
};

}  // namespace ui
