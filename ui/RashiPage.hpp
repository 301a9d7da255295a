#pragma once
// One page of the Moon sign tab: its content in a scroll area that shows the
// page's own colour, with Back and Next to the pages either side.

#include <QWidget>

class QPushButton;

namespace ui {

class RashiPage : public QWidget {
public:
    // Page index of count, named "fraRashiInfo(index)"; the first page has no
    // Back, the last no Next. The page takes the content.
    RashiPage(int index, int count, const QString& caption, QWidget* content);
    // "cmdBackRashi(index)" and "cmdNextRashi(index)"; null where the page
    // has none.
    QPushButton* Back() const { return back_; }
    QPushButton* Next() const { return next_; }

private:
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
};

}  // namespace ui
