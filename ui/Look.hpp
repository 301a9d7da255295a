#pragma once
// What the windows share: the face and colours, link labels, the advert and
// promotion texts, and the Help menu.

#include <QLabel>
#include <functional>

class QApplication;
class QMenu;

namespace ui {

class DesktopApp;

// The full-brand offer as the About pages print it, its link on a line of
// its own.
inline constexpr const char* BrandingOffer =
    "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully "
    "branded for your website.";
inline constexpr const char* FullBrandOffer =
    "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully "
    "branded for your website. Click here for more details.";
// As the caption is written: "&&" shows as one "&".
inline constexpr const char* CoBrandOffer =
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's name &&  link "
    "here. See \"Help\" for details.    Click Here for more info on co-branding.";
// The result window's copy, with single blanks before "Click".
inline constexpr const char* CoBrandOfferResult =
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's name &&  link "
    "here. See \"Help\" for details. Click Here for more info on co-branding.";
inline constexpr const char* BoardInvitation =
    "Join the free astrology discussions on VelquorBoard at velquorboard.example - click here.";
inline constexpr const char* AboutText =
    "Sade Sati implies to the relative position of your moon sign and the current position of Saturn (Shani). There "
    "may be some ill luck associated with this period. But some people also associate extreme good luck with this "
    "period. Some astrologers also prescribe certain remedies.";
inline constexpr const char* HomePageInvitation = "Click here to visit our web site: velquorboard.example";

// A caption as a label shows it: "&&" becomes "&".
QString Shown(const char* caption);

// The program's face (Verdana where the machine has it, a close sans face
// otherwise) and colours. Every colour lives in the one style sheet; a
// widget takes its colours by its "role" property (heading, title, banner,
// saturnLine, alert, source, callout, page, plain, promotion) or, for the
// verdict, its "verdict" property.
void ApplyLook(QApplication& application);

// A label that shows its text as it is, never as rich text, whatever the
// text holds: names, places and zone ids come from saved files, the atlas
// and the user, and a label left to guess would draw their HTML (and load
// the images it names). Every label of the windows is made by this, or is
// a LinkLabel, which is plain too.
QLabel* PlainLabel(const QString& text, QWidget* parent);

// A label that acts as a link: hand cursor, link colour, a click signal. It
// takes the focus with Tab, shows it, and acts on Enter and Space as on a
// click.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& objectName, const QString& text, QWidget* parent, bool wrap = true);
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// What a window's close box leads to, unless the program closes the window
// itself (moving the user on to another window).
class CloseBox {
public:
    // The action runs in the context of an object that outlives the window.
    CloseBox(QObject* context, std::function<void()> leadsTo) : context_(context), leadsTo_(std::move(leadsTo)) {}
    void CloseByProgram(QWidget* window) {
        byProgram_ = true;
        window->close();
    }
    // From the window's closeEvent: the window closes; the action follows
    // once the event is done.
    void Closed(QCloseEvent* event);

private:
    QObject* context_;
    std::function<void()> leadsTo_;
    bool byProgram_ = false;
};

// "&Online Help", "&Visit Us Online", "Check for Software &Update" and
// "&About Software", with separators, as both main windows carry them.
void AddHelpMenu(QMenu* help, DesktopApp& app, const std::function<void()>& about);

}  // namespace ui
