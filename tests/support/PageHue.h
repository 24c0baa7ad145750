#pragma once
// Which page a picture shows, for pages told apart by the hue of their colour: the mean hue of
// the picture's coloured pixels, against the hue of each page it may show.

#include <QColor>
#include <QImage>
#include <QList>

#include <functional>

namespace PageHue {

// What counts as a page's colour in a picture.
struct Ink
{
    // A pixel is coloured from this saturation and this value (0 to 255) on.
    int minSaturation = 90;
    int minValue = 80;
    // A picture shows a page when this share of the pixels looked at is coloured.
    double share = 0.05;
    // The picture's hue lies nearer than this (degrees) to the hue of the page it shows.
    double maxDistance = 25;
    // Every step-th pixel of every step-th line is looked at.
    int step = 3;
};

// Hues far apart, so that neighbouring pages never look alike.
QColor tint(int index);

// Which of candidates a picture shows, page i being of colour tintOf(i): -1 when it shows none.
int pageShown(const QImage &picture, const QList<int> &candidates, const std::function<QColor(int)> &tintOf,
              const Ink &ink = Ink());

} // namespace PageHue
