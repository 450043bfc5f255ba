/*
 * Implements the game's shared controls and the helpers that place them in twips. ClickLabel turns
 * mouse, key and screen-reader presses into clicked or doubleClicked signals, and keeps a focus
 * ring as a sibling widget that follows its geometry. Picture renders a named SVG resource to fill
 * its own rect. Labels with a fixed size shrink their type through fitText until their text fits.
 * FigureRow is a horizontal layout that keeps a stretch as its last item, so each appended
 * caption, figure and unit stays packed to the left.
 */
#include "Controls.h"

#include "GameWindow.h"
#include "ScreenReader.h"
#include "Twips.h"

#include "rules/core/NumberText.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab, not taken by a click: a click acts at once.
    setFocusPolicy(Qt::TabFocus);
    hearAsButton(this);
}

void ClickLabel::press()
{
    // Fetched once. A press falls back to doubleClicked only when nothing listens to clicked and
    // something listens to doubleClicked, so a label wired just for double clicks still acts on
    // Space or Enter.
    static const QMetaMethod click = QMetaMethod::fromSignal(&ClickLabel::clicked);
    if (!isSignalConnected(click) && isSignalConnected(QMetaMethod::fromSignal(&ClickLabel::doubleClicked)))
        emit doubleClicked();
    else
        emit clicked();
}

void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    // A release counts as a click only when a left press began on this label.
    pressed_ = e->button() == Qt::LeftButton;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    const bool was = pressed_;
    // Cleared before the test, so a later release without a fresh press never clicks; the release
    // must also land inside the label, so dragging off cancels.
    pressed_ = false;
    if (e->button() == Qt::LeftButton && was && rect().contains(e->position().toPoint()))
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends press, release, double-click, release, and this handler sets no pressed_, so a
    // double click yields one clicked and then one doubleClicked, with no second clicked.
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* e)
{
    // Keyboard players reach clickable labels by Tab and use them with Space or Enter.
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        press();
    else
        QLabel::keyPressEvent(e);
}

namespace {

// The keyboard's focus ring: drawn around a label, just outside it, so that it covers none of
// the label's text. It lies over the label's neighbours and takes no clicks.
class FocusRing : public QWidget {
public:
    // Pixels the ring reaches beyond the label on each side.
    static constexpr int Margin = 3;
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A dark ring with a light edge inside reads on the map's pictures and on plain grey.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The 2-pixel pen is centred on a rect inset by 1, so the whole stroke lies inside the
        // ring widget; the 1-pixel light line, inset by 2.5, lies just inside it.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        p.setPen(QPen(QColor(255, 255, 255, 200), 1));
        p.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
};

} // namespace

void ClickLabel::showRing(bool show)
{
    // The ring is the parent's child, so that it can extend past the label's own rect.
    QWidget* around = parentWidget();
    if (!show || !around) {
        // QPointer nulls ring_ once its widget is deleted; deleting a null ring does nothing.
        delete ring_;
        return;
    }
    if (!ring_) {
        ring_ = new FocusRing(around);
        ring_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const int m = FocusRing::Margin;
    // In parent coordinates, clipped to the parent: a label at (10,20) sized 100x30 gets a ring at
    // (7,17) sized 106x36.
    ring_->setGeometry(geometry().adjusted(-m, -m, m, m).intersected(around->rect()));
    // Raised above siblings so that neighbours drawn later do not cover it.
    ring_->raise();
    ring_->show();
}

void ClickLabel::focusInEvent(QFocusEvent* e)
{
    QLabel::focusInEvent(e);
    // As the style's buttons do: only once the player has moved the focus by keyboard in this
    // window, so that a mouse player never sees it.
    showRing(window()->testAttribute(Qt::WA_KeyboardFocusChange));
}

void ClickLabel::focusOutEvent(QFocusEvent* e)
{
    QLabel::focusOutEvent(e);
    showRing(false);
}

void ClickLabel::moveEvent(QMoveEvent* e)
{
    QLabel::moveEvent(e);
    // Only an existing ring is moved; showRing(true) would otherwise create one.
    if (ring_)
        showRing(true);
}

void ClickLabel::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    if (ring_)
        showRing(true);
}

void ClickLabel::hideEvent(QHideEvent* e)
{
    QLabel::hideEvent(e);
    // The ring is not the label's child, so it would stay on screen unless removed here.
    showRing(false);
}

QString picturePath(const QString& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

Picture::Picture(const QString& name, QWidget* parent) : QWidget(parent)
{
    setPicture(name);
}

Picture::~Picture() = default;

void Picture::setPicture(const QString& name)
{
    name_ = name;
    // An empty name leaves no renderer; a missing or unreadable file gives one that is not valid.
    // In both cases paintEvent draws nothing.
    renderer_ = name.isEmpty() ? nullptr : std::make_unique<QSvgRenderer>(picturePath(name));
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (!renderer_ || !renderer_->isValid())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&p, QRectF(rect()));
}

void Picture::mouseReleaseEvent(QMouseEvent* e)
{
    // Unlike ClickLabel, nothing tracks the press: any left release inside the rect clicks.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

QLabel* textLabel(QWidget* parent, const QString& text, bool bold, const char* name)
{
    auto* l = new QLabel(text, parent);
    // Plain text, so markup in game strings is shown literally.
    l->setTextFormat(Qt::PlainText);
    if (name)
        l->setObjectName(QLatin1String(name));
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

FigureRow::FigureRow(QWidget* parent, const FigureWords& words, const FigureLook& look) : parent_(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    // The first group is kept for caption(), figure() and unit(); the stretch after it pushes the
    // row to the left.
    first_ = add(words, look);
    addStretch();
}

FigureRow::Labels FigureRow::append(int gap, const FigureWords& words, const FigureLook& look)
{
    // The caller owns the item takeAt returns, hence the delete; the stretch is re-added after the
    // new group.
    delete takeAt(count() - 1); // the stretch, which stays last
    addSpacing(px(gap));
    const Labels added = add(words, look);
    addStretch();
    return added;
}

FigureRow::Labels FigureRow::add(const FigureWords& words, const FigureLook& look)
{
    // Unit stays null when words.unit is empty.
    Labels l{textLabel(parent_, words.caption, look.boldCaption, words.captionName), nullptr, nullptr};
    addWidget(l.caption);
    if (look.gap > 0)
        addSpacing(px(look.gap));
    l.figure = textLabel(parent_, words.figure, look.boldFigure, words.name);
    addWidget(l.figure);
    if (!words.unit.isEmpty()) {
        if (look.unitGap > 0)
            addSpacing(px(look.unitGap));
        // With no unit gap, the unit takes the figure's weight, so "100%" is all bold when the
        // figure is; with a gap, it is plain.
        l.unit = textLabel(parent_, words.unit, look.unitGap > 0 ? false : look.boldFigure, words.unitName);
        addWidget(l.unit);
    }
    if (l.unit)
        hearAsPhrase(l.figure, words.phrase, {l.caption, l.unit});
    else
        hearAsPhrase(l.figure, words.phrase, {l.caption});
    return l;
}

FigureRow* FigureRow::placed(QWidget* parent, int left, int top, int width, int height, const FigureWords& words,
                             const FigureLook& look)
{
    // The holder gives the layout a fixed twip rectangle on a parent without a layout; the labels
    // become the holder's children.
    auto* holder = new QWidget(parent);
    holder->setGeometry(twipsRect(left, top, width, height));
    auto* row = new FigureRow(holder, words, look);
    holder->setLayout(row);
    return row;
}

QLabel* placedLabel(QWidget* parent, const char* name, const QString& text, int left, int top, bool bold)
{
    QLabel* l = textLabel(parent, text, bold, name);
    place(l, left, top);
    return l;
}

QLabel* placedLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                    bool bold)
{
    QLabel* l = textLabel(parent, text, bold, name);
    l->setGeometry(twipsRect(left, top, width, height));
    // Fitted after setGeometry, so it measures against the final size.
    fitText(l);
    return l;
}

QLabel* placedText(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                   bool bold, double scale)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = l->font();
    f.setBold(bold);
    // 1.2 turns 10 points into 12; a scale of 1.0 leaves the size untouched.
    if (scale != 1.0)
        f.setPointSizeF(f.pointSizeF() * scale);
    l->setFont(f);
    l->setGeometry(twipsRect(left, top, width, height));
    fitText(l);
    return l;
}

ClickLabel* linkLabel(QWidget* parent, const char* name, const QString& text, const QString& tip)
{
    auto* l = new ClickLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setToolTip(tip);
    l->setAccessibleName(text);
    l->setFocusPolicy(Qt::StrongFocus);
    lookLikeLink(l);
    // Appended after lookLikeLink's sheet, which setStyleSheet would otherwise replace.
    l->setStyleSheet(l->styleSheet() + QStringLiteral("ClickLabel:focus { background: #dbe8fa; }"));
    return l;
}

ClickLabel* actionLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                        const QString& description)
{
    auto* l = new ClickLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAccessibleName(description);
    l->setToolTip(description);
    l->setFocusPolicy(Qt::StrongFocus);
    l->setStyleSheet(QStringLiteral("QLabel { color: #1a4fa0; font-weight: bold; text-decoration: underline; }"
                                    " QLabel:focus { background: #dde8f7; }"));
    place(l, left, top);
    return l;
}

void lookLikeLink(ClickLabel* label)
{
    // Drawn anew as the pointer comes and goes.
    label->setAttribute(Qt::WA_Hover);
    // Replaces any sheet the label had, so callers adding rules must do so afterwards.
    label->setStyleSheet(QStringLiteral("ClickLabel { color: #0b4fa8; text-decoration: underline; }"
                                        "ClickLabel:hover { color: #06306a; background: #eef4fc; }"));
}

namespace {

// Half a point at a time, down to 6 points at the least.
template <class Fits> void shrinkUntil(QLabel* label, Fits fits)
{
    QFont f = label->font();
    // Stops at the first size that fits, or at 6 points: from 9 points, at most six steps. The
    // text may still overflow at 6.
    while (!fits() && f.pointSizeF() > 6) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        label->setFont(f);
    }
}

} // namespace

void fitText(QLabel* label)
{
    shrinkUntil(label, [label] {
        // A wrapped label fits when the height it needs at its current width is no more than its
        // height.
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        // Flags 0 let the measured size follow line breaks in the text.
        const QSize needed = label->fontMetrics().size(0, label->text());
        return needed.width() <= label->width() && needed.height() <= label->height();
    });
}

void fitText(QLabel* label, int width)
{
    // Only the width is checked; the label's height is ignored.
    shrinkUntil(label, [label, width] { return label->fontMetrics().horizontalAdvance(label->text()) <= width; });
}

QPushButton* placedButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                          int height)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(twipsRect(left, top, width, height));
    return b;
}

QPushButton* returnButton(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    QPushButton* b =
        placedButton(parent, name, QCoreApplication::translate("Controls", "&Return..."), left, top, width, height);
    // Escape in a GameWindow clicks its return button; when the top window is not a GameWindow,
    // nothing is handed over.
    if (auto* w = qobject_cast<GameWindow*>(parent->window()))
        w->setReturnButton(b);
    return b;
}

QFrame* rule(QWidget* parent, int left, int top, int width, const char* name)
{
    auto* line = new QFrame(parent);
    if (name)
        line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(twipsRect(left, top, width, 30));
    return line;
}

Picture* placedPicture(QWidget* parent, const char* name, const QString& picture, int left, int top, int size,
                       const QString& accessible)
{
    auto* p = new Picture(picture, parent);
    p->setObjectName(QLatin1String(name));
    p->setAccessibleName(accessible);
    p->setGeometry(twipsRect(left, top, size, size));
    return p;
}

void showCountedUnit(QLabel* unit, const char* context, const char* source, const QString& held)
{
    unit->setText(QCoreApplication::translate(context, source, nullptr, count(held)));
}

int gapAfterCaption(const QString& caption)
{
    // "Funds: $" gives 0 and "Geld:" gives 60 twips.
    return caption.endsWith(QLatin1Char('$')) ? 0 : 60;
}
