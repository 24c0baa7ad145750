#pragma once
// Pages that tell themselves apart on screen by one colour each: a picture of a view says which
// page it shows.

#include <QColor>
#include <QImage>

namespace ColouredPages {

constexpr int kPages = 3;
extern const QColor kColours[kPages];

// Which of the pages a picture shows by their colours: -1 when it shows none.
int pageShown(const QImage &picture);

} // namespace ColouredPages
