#pragma once

// Read before anything else by every source of the rules (see CMakeLists.txt beside this file).
// The rules never show anything: every class of QtGui and QtWidgets is declared with one of
// these two words, so a GUI or widget header reached from a rule, by any path, ends the build
// with "attempt to use poisoned". A rule that needs to show something says what happened
// instead (a signal, a reply) and the windows show it.
#pragma GCC poison Q_GUI_EXPORT Q_WIDGETS_EXPORT
