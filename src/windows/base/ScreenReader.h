#pragma once

#include <QString>

#include <initializer_list>

class ClickLabel;
class QAbstractButton;
class QLabel;
class QWidget;

// What a screen reader hears of a window.

// A figure is heard as one phrase with the words shown around it, "Time left: 24 hours":
// %1 in the phrase stands for the label's text at the moment it is read, so the phrase
// follows the value. The caption and unit beside it are passed by.
void hearAsPhrase(QLabel* value, const QString& phrase, std::initializer_list<QWidget*> wordsAround = {});

// As hearAsPhrase, for a phrase whose words follow the figure's count ("1 Flasche",
// "2 Flaschen"): the phrase is given untranslated, with its translation context, and is
// translated with the figure's count each time it is read.
void hearAsCountedPhrase(QLabel* value, const char* context, const char* phrase,
                         std::initializer_list<QWidget*> wordsAround = {});

// A decoration, or words that are heard elsewhere: a screen reader passes it by (it is left
// out of its parent's children).
void passBy(QWidget* widget);

// A clickable label is heard as a button, and a screen reader can press it.
void hearAsButton(ClickLabel* label);

// A button whose press may open a message box, which waits for the player: a screen reader's
// press is answered at once, and the click follows (Qt's tool buttons would click first, and
// the screen reader would wait for the box to close).
void pressAfterAnswer(QAbstractButton* button);
