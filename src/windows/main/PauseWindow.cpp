/*
 * Builds the pause dialog, which holds a GamePause made from the scheduler from the moment it is
 * built until it finishes, whichever way it is closed. The layout puts Pimble's picture and a
 * waiting label above a right-aligned Play on button. The dialog deletes itself when closed.
 */
#include "PauseWindow.h"

#include "rules/core/WindowNames.h"
#include "windows/base/Controls.h"
#include "windows/base/Twips.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

PauseWindow::PauseWindow(Scheduler& scheduler, QWidget* parent) : QDialog(parent)
{
    // The pause takes hold as soon as the window is built, before it is shown.
    pause_.emplace(scheduler);
    setObjectName(Window::frmPause);
    setWindowTitle(tr(" Paused"));
    setWindowModality(Qt::ApplicationModal);
    // The dialog frees itself once closed, and whoever opens it keeps no pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(px(240), px(240), px(240), px(180));
    column->setSpacing(px(180));
    auto* row = new QHBoxLayout;
    row->setSpacing(px(180));
    auto* pet = new Picture(QStringLiteral("pet"), this);
    pet->setFixedSize(px(600), px(600));
    pet->setAccessibleName(tr("Pimble"));
    row->addWidget(pet);
    row->addWidget(textLabel(this, tr("Pimble is waiting for you"), true, "lblWaiting"));
    row->addStretch();
    column->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* playOn = new QPushButton(tr("&Play on"), this);
    playOn->setObjectName(QStringLiteral("cmdPlayOn"));
    playOn->setDefault(true);
    playOn->setMinimumWidth(px(1215));
    buttons->addWidget(playOn);
    column->addLayout(buttons);
    connect(playOn, &QPushButton::clicked, this, &QDialog::accept);

    // Play on, Escape, the window's close button: each ends the pause at once.
    connect(this, &QDialog::finished, this, [this] { pause_.reset(); });
    // The size is fixed to what the layout asks for.
    setFixedSize(sizeHint());
}

// If the pause is still held, it is released with the window.
PauseWindow::~PauseWindow() = default;
