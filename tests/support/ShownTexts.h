#pragma once
// The texts a window shows, as a user reads them, and the ones it cuts short: for the
// user-interface language tests.

#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace ShownTexts {

struct Text
{
    // Object names from the window down, for the report.
    QString where;
    // Without mnemonics ("&File" reads "File") and markup.
    QString text;
};

// The visible texts of window and its visible children: window and dock titles, labels, buttons
// and their tool tips, group boxes, tabs, header sections, the entries of fixed-choice lists,
// and the titles, entries and tool tips of every menu below it (shown or not).
QVector<Text> of(QWidget *window);

// The texts window cuts short, each named by its object path and text: a label or button
// narrower than its one-line text needs (a push button only than its text, since styles may
// draw it smaller than its frame wants) or, when inside is set, reaching outside window; a
// tab narrower than its title or outside its bar (not the tabs of docks sharing a dock
// area); a menu-bar title pushed out of the bar; a table cell smaller than its text (one
// line, or its wrapped lines when the table wraps) or, when inside is set, reaching sideways
// out of the table's sight; a closed fixed-choice box narrower than one of its entries; a list entry
// smaller than its name (one line, or its wrapped lines when the list wraps) and without it
// whole in its tool tip or, when inside is set, reaching sideways out of the list's sight.
// Only what window itself shows counts; a word-wrapped label is never narrow.
QStringList cut(QWidget *window, bool inside = true);

// "&File" -> "File", "&&" -> "&"; rich text as plain text; blanks trimmed.
QString plain(const QString &text);

} // namespace ShownTexts
