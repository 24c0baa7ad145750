#pragma once
// The page the real main window's comic view shows, reached through its web view, for the
// tests that work on that page as a user does.

#include <QPoint>
#include <QString>
#include <QVariant>

class ComicDesignView;

namespace ShownPage {

// The comic view of the main window's design tab.
ComicDesignView *designView();
// The script's value, run in the shown page's frame.
QVariant js(const QString &script);
// A point of the first element selector matches on the shown page, in fractions of its box,
// in web view coordinates.
QPoint pointOf(const QString &selector, double fx = 0.5, double fy = 0.5);

} // namespace ShownPage
