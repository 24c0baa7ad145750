#pragma once
// Finds the texts a user cannot read whole in a window or form, as they are laid out now.

#include <QStringList>

class QWidget;

namespace PxTest {

// Each finding names the widget (its object name, or its class) and the text:
// - a label or button narrower than its one-line text needs (a push button only than its text,
//   since styles may draw it smaller than its frame wants);
// - a label or button reaching outside root;
// - a tab narrower than its title, or lying outside its bar;
// - a menu-bar title pushed out of the bar.
// Only widgets visible in root count; a word-wrapped label is never narrow.
QStringList cutTexts(QWidget *root);

} // namespace PxTest
