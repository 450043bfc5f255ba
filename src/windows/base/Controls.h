#pragma once

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QSvgRenderer;

// A label that answers clicks: the game's clickable texts and transparent hotspots. It is a
// button to the keyboard and to screen readers too: Tab reaches it, a ring shows it has the
// keyboard's focus, Space or Enter presses it, and a screen reader offers to press it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);

    // What a press by keyboard or screen reader does: a click, or a double click where the
    // label answers only those.
    void press();

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // The ring around the label while the keyboard's focus is on it.
    void showRing(bool show);

    bool pressed_ = false;
    QPointer<QWidget> ring_;
};

// A picture from the game's set, drawn from its SVG at the widget's size, so it stays crisp
// at every scale. Clicks are signalled like a ClickLabel's.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(const QString& name = {}, QWidget* parent = nullptr);
    ~Picture() override;
    void setPicture(const QString& name);
    QString pictureName() const { return name_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString name_;
    std::unique_ptr<QSvgRenderer> renderer_;
};

// A square picture of the set placed in twips, named and described for screen readers.
Picture* placedPicture(QWidget* parent, const char* name, const QString& picture, int left, int top, int size,
                       const QString& accessible);

// The resource path of a picture of the set, by its name.
QString picturePath(const QString& name);

class QFrame;
class QPushButton;

// A plain-text label, bold where asked, named where a name is given.
QLabel* textLabel(QWidget* parent, const QString& text, bool bold = false, const char* name = nullptr);
// A unit beside a counted figure ("bottles."), in the form the figure's count asks for in the
// player's language ("Flasche."/"Flaschen."): the unit untranslated with its translation
// context, and the figure as held.
void showCountedUnit(QLabel* unit, const char* context, const char* source, const QString& held);
// A money caption that ends in the dollar sign ("Funds: $") stands right before its figure;
// a caption that leaves the sign to the figure ("Geld:" beside "500 $") keeps a gap.
// Returns the twips between them.
int gapAfterCaption(const QString& caption);
// A one-line plain-text label placed in twips at the size of its text, bold where asked, named.
QLabel* placedLabel(QWidget* parent, const char* name, const QString& text, int left, int top, bool bold = false);
// The same at a size of its own, in twips, made to fit it (fitText).
QLabel* placedLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                    bool bold = false);
// A plain-text label placed in twips, wrapped at its width, bold and with its type scaled
// where asked, made to fit its place (fitText); named where a name is given.
QLabel* placedText(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                   bool bold = false, double scale = 1.0);
// Makes the label's type smaller, step by step, until its text fits the label's size
// (wrapped where the label wraps): a wide type on the player's system must not cut text off.
void fitText(QLabel* label);
// The same for one line of text that has the given width (pixels) to itself, as a label in
// a row of a layout.
void fitText(QLabel* label, int width);
// A clickable text that looks like a link and is used from the keyboard too.
ClickLabel* linkLabel(QWidget* parent, const char* name, const QString& text, const QString& tip);
// A clickable text in bold that acts at once ("SAVE"), placed in twips at its size and named
// by what it does, for the tooltip and for screen readers.
ClickLabel* actionLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                        const QString& description);
// A clickable text looks like a link and answers the pointer's hover (without linkLabel's
// focus background: its ring alone shows the keyboard's focus).
void lookLikeLink(ClickLabel* label);
// A push button placed in twips (the game's usual button is 1215 by 375), named.
QPushButton* placedButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                          int width = 1215, int height = 375);
// The "&Return..." button of a window, placed in twips; Escape in the window presses it.
QPushButton* returnButton(QWidget* parent, const char* name, int left, int top, int width = 1215, int height = 375);
// A sunken horizontal rule placed in twips; named where a name is given.
QFrame* rule(QWidget* parent, int left, int top, int width, const char* name = nullptr);

// The words of a figure row: "Funds: $" 120, "Time Left:" 24 "hours".
struct FigureWords {
    QString caption;
    const char* name;  // the figure's label, as the game and its tests find it
    QString figure;    // shown until the game sets it
    QString phrase;    // as a screen reader hears the row, %1 the figure: "Funds: $%1"
    QString unit = {}; // after the figure, where it has one
    const char* captionName = nullptr;
    const char* unitName = nullptr;
};

// How a figure row is set.
struct FigureLook {
    bool boldCaption = false;
    bool boldFigure = false;
    int gap = 0;     // twips between the caption and the figure
    int unitGap = 0; // twips between the figure and its unit: none sets the unit as part of the
                     // figure, in its weight ("100%"); a unit apart is plain ("24 hours")
};

// A figure with its caption and unit side by side, which makes room as their texts grow; the
// row keeps to the left and leaves the rest of its width empty. A screen reader hears each
// figure as one phrase that follows it ("Funds: $120") and passes the loose words by. The
// labels are the parent's children; the row lays them out.
class FigureRow : public QHBoxLayout {
public:
    // A row for a layout of the caller's (a grid, a column).
    FigureRow(QWidget* parent, const FigureWords& words, const FigureLook& look = {});
    // A row of its own, placed on the parent in twips.
    static FigureRow* placed(QWidget* parent, int left, int top, int width, int height, const FigureWords& words,
                             const FigureLook& look = {});

    struct Labels {
        QLabel* caption;
        QLabel* figure;
        QLabel* unit; // none where the figure has no unit
    };
    // Another figure further along the row, gap twips after the last one ("Job: Cleaner",
    // then "Note: No current messages.").
    Labels append(int gap, const FigureWords& words, const FigureLook& look = {});

    QLabel* caption() const { return first_.caption; }
    QLabel* figure() const { return first_.figure; }
    QLabel* unit() const { return first_.unit; }

private:
    Labels add(const FigureWords& words, const FigureLook& look);

    QWidget* parent_;
    Labels first_;
};
