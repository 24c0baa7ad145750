/*
 * Gives pages distinct hues and recognises a page in a picture by its average hue. pageShown()
 * samples a grid, averages the hues of sufficiently coloured pixels and picks the nearest
 * candidate, or -1 when too little is coloured or nothing is near enough.
 */
#include "PageHue.h"

#include <algorithm>
#include <cmath>

namespace PageHue {

QColor tint(int index)
{
    // Indexes 0, 1, 2 and 3 give hues 0, 137, 274 and 51. As 137 and 360 share no factor, hues
    // repeat only after 360 indexes.
    return QColor::fromHsv((index * 137) % 360, 200, 210);
}

int pageShown(const QImage &picture, const QList<int> &candidates, const std::function<QColor(int)> &tintOf,
              const Ink &ink)
{
    int inked = 0;
    int samples = 0;
    double x = 0;
    double y = 0;
    const int step = std::max(1, ink.step);
    for (int py = 0; py < picture.height(); py += step) {
        for (int px = 0; px < picture.width(); px += step) {
            ++samples;
            const QColor c = QColor(picture.pixel(px, py)).toHsv();
            if (c.hsvSaturation() < ink.minSaturation || c.value() < ink.minValue)
                continue;
            ++inked;
            // Hues are angles: averaged as points on the circle, 350 and 10 meet at 0.
            x += std::cos(c.hsvHueF() * 2 * M_PI);
            y += std::sin(c.hsvHueF() * 2 * M_PI);
        }
    }
    // The empty picture is tested first to avoid dividing by zero. For 300 by 300 pixels at step 3
    // there are 10000 samples, so a share of 0.05 needs 500 coloured ones.
    if (samples == 0 || double(inked) / samples < ink.share)
        return -1;
    const double hue = std::atan2(y, x) * 180 / M_PI;
    int best = -1;
    double bestDistance = 360;
    for (int index : candidates) {
        // atan2 gives -180 to 180; adding 720 keeps the value positive before fmod. Hue -10
        // against tint 10 gives 700, then 340, and the shorter way round is 20.
        const double d = std::fabs(std::fmod(hue - tintOf(index).hsvHue() + 720.0, 360.0));
        const double distance = std::min(d, 360.0 - d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return bestDistance < ink.maxDistance ? best : -1;
}

} // namespace PageHue
