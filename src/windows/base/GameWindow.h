#pragma once

#include "WindowRegistry.h"

#include "rules/core/Services.h"

#include <QWidget>

class QAbstractButton;

// The base of every window of the game: a fixed client area given in twips, a caption, the
// services, and the window's own way out. The keyboard works it as a dialog: Enter presses
// the focused button (else the default button), Escape presses the "&Return..." button.
class GameWindow : public QWidget {
    Q_OBJECT
public:
    GameWindow(Services& services, const QString& caption, int clientWidthTwips, int clientHeightTwips,
               QWidget* parent = nullptr);

    // The window's load handler: runs once, after it is made and before it is first shown.
    virtual void load() {}
    // Where the window first appears: centred on the screen.
    virtual void placeOnScreen();

    // The caption, shown exactly as written: "[*]" is text like any other, not the
    // desktop's modified-marker.
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // Where goBack leads; set where the window is defined.
    void setReturnTarget(const QString& windowName) { returnTarget_ = windowName; }
    // Every window of the game, this one among them.
    WindowRegistry& windows() const { return *registry_; }
    // Closed, and waiting to be deleted.
    bool isClosed() const { return closed_; }
    // The button that leaves the window (its "&Return..."): Escape presses it.
    void setReturnButton(QAbstractButton* button) { returnButton_ = button; }

protected:
    // Closes this window and shows the named one (opening it if needed).
    void returnTo(const QString& windowName);
    // Closes this window and shows the one it returns to: the main window, unless the window
    // was told another (setReturnTarget). Once the game has ended there is no main window to
    // go back to, and it only closes.
    void goBack();

    // Enter anywhere in the window presses this button.
    void setDefaultButton(QAbstractButton* button) { defaultButton_ = button; }

    // The window's close handler; the window is discarded afterwards.
    virtual void onClose() {}

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    Services& s;

private:
    friend class WindowRegistry;
    WindowRegistry* registry_ = nullptr; // set by the registry that made the window
    QAbstractButton* defaultButton_ = nullptr;
    QAbstractButton* returnButton_ = nullptr;
    QString caption_;
    QString returnTarget_;
    bool closed_ = false;
};
