/*
 * Builds one Moon sign page: a frameless scroll area that resizes its content, above a row with
 * Back and Next buttons that are made only when a neighbouring page exists.
 */
#include "ui/RashiPage.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/Text.hpp"

namespace ui {

RashiPage::RashiPage(int index, int count, const QString& caption, QWidget* content) {
    setObjectName(Indexed("fraRashiInfo", index));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 10);
    auto* scroll = new QScrollArea(this);
    // The page's own colour behind the text.
    scroll->setProperty("role", QStringLiteral("page"));
    scroll->setAccessibleName(caption);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Stretch factor 1 gives the scroll area all spare height, so the button row stays at the
    // bottom.
    column->addWidget(scroll, 1);

    auto* nav = new QHBoxLayout;
    if (index > 0) {
        back_ = new QPushButton(QStringLiteral("Back"), this);
        back_->setObjectName(Indexed("cmdBackRashi", index));
        nav->addWidget(back_);
    }
    nav->addStretch();
    // With count 12, page 11 gets no Next; with count 1 the only page has neither button.
    if (index < count - 1) {
        next_ = new QPushButton(QStringLiteral("Next"), this);
        next_->setObjectName(Indexed("cmdNextRashi", index));
        nav->addWidget(next_);
    }
    column->addLayout(nav);
}

}  // namespace ui
