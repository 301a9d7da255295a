/*
 * Builds the closing window: links to the maker's other programs, a five-field tell-a-friend form,
 * a tick box that opens a page, one of four promotional messages and an exit button that quits the
 * program. The form's fields share one event filter that swaps placeholder text in and out and
 * refuses spaces in the two email fields. Submit copies the trimmed texts into form_, checks the
 * email addresses and only then sends the form. Closes pass through closeBox_, which is given a
 * callback that quits the application; CloseWithoutQuitting is the close by program.
 */
#include "ui/frmNagScreen2.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Platform.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/Look.hpp"
#include "ui/SharedBlocks.hpp"
#include "ui/Text.hpp"

namespace ui {

// Indexed by messageNumber_, so its size must stay at four to match the scaling in the
// constructor.
const std::array<const char*, 4> PromotionMessages{
    "Programs like this one can be made and kept up only with your support, and the best support is a visit to "
    "VelquorBoard (velquorboard.example), our discussion board.",
    "Please visit VelquorBoard (velquorboard.example) regularly: without your visits we cannot keep these programs "
    "going.",
    "VelquorBoard (velquorboard.example) is a free online discussion forum. Visit it and help us develop and maintain "
    "this program.",
    "VelquorBoard (velquorboard.example) needs your help. Visit it and take part in the discussions to help us keep "
    "up and make more programs like this one.",
};

namespace {
// Indices into fields_ and FieldNames; only these fields are treated apart, the message as a
// multi-line editor and the two emails by the space check.
constexpr int EmailField = 1, MessageField = 2, FriendEmailField = 4;
const std::array<const char*, 5> FieldNames{"txtName", "txtEmail", "txtMessage", "txtFriendName", "txtFriendEmail"};
}  // namespace

// The callback given to closeBox_ ends the whole program, not just this window.
frmNagScreen2::frmNagScreen2(DesktopApp& app, float random)
    : app_(app), closeBox_(&app, [&app] { app.QuitApplication(); }) {
    setObjectName(QStringLiteral("frmNagScreen2"));
    setWindowTitle(Q(app::WindowTitle));
    AddQuitKey(this, app_);
    // Above the other windows, shown without taking the focus from them.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt deletes the window once it closes, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    auto* heading = PlainLabel(Q(app::WindowTitle), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setProperty("role", QStringLiteral("banner"));
    column->addWidget(heading);

    auto* softwares = new QGroupBox(QStringLiteral("Download Velquor Softwares"), this);
    softwares->setObjectName(QStringLiteral("fraSoftwares"));
    auto* softLayout = new QVBoxLayout(softwares);
    softLayout->setContentsMargins(12, 20, 12, 10);
    auto* invite = PlainLabel(QStringLiteral("Try our other programs too: astrology, psychic, tarot, numerology and "
                                             "occult software, free to download."),
                              softwares);
    invite->setWordWrap(true);
    invite->setProperty("role", QStringLiteral("plain"));
    softLayout->addWidget(invite);
    auto* goHome = new LinkLabel(QStringLiteral("lblGoToHome"), QStringLiteral("Click Here To Visit Velquor Softwares"),
                                 softwares, false);
    connect(goHome, &LinkLabel::clicked, &app_, [this] { app_.Pages().OpenSoftwaresPage(); });
    softLayout->addWidget(goHome);
    column->addWidget(softwares);

    auto* refer = new QGroupBox(QStringLiteral("Refer A Friend"), this);
    refer->setObjectName(QStringLiteral("fraReferAFriend"));
    auto* form = new QVBoxLayout(refer);
    form->setContentsMargins(12, 20, 12, 10);
    for (int i = 0; i < 5; ++i) {
        QWidget* field = nullptr;
        if (i == MessageField) {
            auto* message = new QPlainTextEdit(refer);
            message->setFixedHeight(64);
            // Tab moves on to the next field instead of typing a tab into the message.
            message->setTabChangesFocus(true);
            field = message;
        } else {
            field = new QLineEdit(refer);
        }
        field->setObjectName(QString::fromLatin1(FieldNames[static_cast<std::size_t>(i)]));
        field->setProperty("role", QStringLiteral("plain"));
        field->installEventFilter(this);
        // fields_ must be filled before SetFieldText, which reads the widget back from it.
        fields_[static_cast<std::size_t>(i)] = field;
        SetFieldText(i, Q(online::TellAFriendPlaceholders[static_cast<std::size_t>(i)]));
        form->addWidget(field);
    }
    auto* submit = new QPushButton(QStringLiteral("Refer A Friend &Now"), refer);
    submit->setObjectName(QStringLiteral("cmdSubmit"));
    submit->setProperty("accent", true);
    connect(submit, &QPushButton::clicked, this, &frmNagScreen2::Submit);
    form->addWidget(submit, 0, Qt::AlignRight);
    column->addWidget(refer);

    check1_ = new QCheckBox(QStringLiteral("Yes, take me to VelquorBoard now"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    // The box works as a one-shot button: a tick is undone at once and opens the page; the untick
    // fires toggled(false) again, which the first test ignores.
    connect(check1_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (!ticked) return;
        check1_->setChecked(false);
        app_.Pages().OpenHomePage();
    });
    column->addWidget(check1_);

    messageNumber_ = static_cast<int>(random * 4);
    // The cast truncates: random 0.6 gives 2.4, so message 2; random 1.0 would give 4 and -0.3
    // gives -1, and both fall back to 0.
    if (messageNumber_ < 0 || messageNumber_ > 3) messageNumber_ = 0;
    auto* label2 = PlainLabel(QString::fromUtf8(PromotionMessages[static_cast<std::size_t>(messageNumber_)]), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    label2->setProperty("role", QStringLiteral("promotion"));
    column->addWidget(label2);

    auto* close = new QPushButton(QStringLiteral("E&xit"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // Exit quits directly, without going through closeBox_.
    connect(close, &QPushButton::clicked, &app_, &DesktopApp::QuitApplication);
    column->addWidget(close, 0, Qt::AlignRight);
    setFixedWidth(440);
}

QString frmNagScreen2::FieldText(int field) const {
    QWidget* w = fields_[static_cast<std::size_t>(field)];
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    // fields_ holds line edits and one plain text edit only, so a failed qobject_cast means the
    // message field.
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

void frmNagScreen2::SetFieldText(int field, const QString& text) {
    QWidget* w = fields_[static_cast<std::size_t>(field)];
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(text);
    else static_cast<QPlainTextEdit*>(w)->setPlainText(text);
}

// On focus in, a field still showing its placeholder is emptied; on focus out, an empty or blank
// one gets the placeholder back, and these events still reach the editor. A space typed in an
// email field shows an error, keeps the focus there and is consumed, so it never lands in the
// text.
bool frmNagScreen2::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 5; ++i) {
        if (watched != fields_[static_cast<std::size_t>(i)]) continue;
        const QString placeholder = Q(online::TellAFriendPlaceholders[static_cast<std::size_t>(i)]);
        if (event->type() == QEvent::FocusIn && FieldText(i).trimmed() == placeholder) SetFieldText(i, QString());
        if (event->type() == QEvent::FocusOut && FieldText(i).trimmed().isEmpty()) SetFieldText(i, placeholder);
        if (event->type() == QEvent::KeyPress && (i == EmailField || i == FriendEmailField) &&
            static_cast<QKeyEvent*>(event)->text() == QStringLiteral(" ")) {
            app_.Prompt().ShowMessage(online::EmailSpaceMessage, app::MessageIcon::Error);
            fields_[static_cast<std::size_t>(i)]->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The trimmed texts go into form_ before any check, so they are kept even when the check or the
// sending fails. The sending runs only when the email check found nothing; whichever step fails,
// its message is shown as an error.
void frmNagScreen2::Submit() {
    form_ = {S(FieldText(0).trimmed()), S(FieldText(1).trimmed()), S(FieldText(2).trimmed()), S(FieldText(3).trimmed()),
             S(FieldText(4).trimmed())};
    std::optional<std::string_view> failure = online::CheckEmailAddresses(form_);
    if (!failure) failure = online::SubmitTellAFriend(form_, app_.Launcher(), app_.Pages().HostValues());
    if (failure) app_.Prompt().ShowMessage(*failure, app::MessageIcon::Error);
}

// Closes by program through closeBox_ rather than by a plain close().
void frmNagScreen2::CloseWithoutQuitting() { closeBox_.CloseByProgram(this); }

void frmNagScreen2::closeEvent(QCloseEvent* event) { closeBox_.Closed(event); }

}  // namespace ui
