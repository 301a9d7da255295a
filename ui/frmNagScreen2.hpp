#pragma once
// The closing window: the maker's other programs, the tell-a-friend form,
// and the way out of the program.

#include <QWidget>
#include <array>

#include "online/TellAFriend.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

#include "ui/Look.hpp"

namespace ui {

class DesktopApp;

class frmNagScreen2 : public QWidget {
    Q_OBJECT
public:
    frmNagScreen2(DesktopApp& app, float random);

    // The texts last submitted (trimmed), kept until the program ends.
    const online::TellAFriendForm& TellAFriendForm() const { return form_; }
    int MessageNumber() const { return messageNumber_; }
    void CloseWithoutQuitting();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Submit();
    QString FieldText(int field) const;
    void SetFieldText(int field, const QString& text);

    DesktopApp& app_;
    std::array<QWidget*, 5> fields_{};  // name, email, message, friend's name, friend's email
    QCheckBox* check1_ = nullptr;
    online::TellAFriendForm form_;
    int messageNumber_ = 0;
    CloseBox closeBox_;
};

// The four promotional messages, numbered 0 to 3.
extern const std::array<const char*, 4> PromotionMessages;

}  // namespace ui
