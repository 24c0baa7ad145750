/*
 * Tells which coloured page a picture shows by counting the sampled pixels near each page's
 * colour.
 */
#include "ColouredPages.h"

namespace ColouredPages {

const QColor kColours[kPages] = {QColor(220, 30, 30), QColor(30, 170, 40), QColor(40, 60, 220)};

namespace {
// A picture shows a page when this share of its pixels has the page's colour.
const double kPageShare = 0.05;
} // namespace

int pageShown(const QImage &picture)
{
    int samples = 0;
    int counts[kPages] = {};
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3) {
            ++samples;
            const QColor c(picture.pixel(x, y));
            for (int i = 0; i < kPages; ++i) {
                // The differences of the three channels are summed: (200, 40, 40) is 20 + 10 + 10
                // = 40 away from the first colour and counts for it.
                if (qAbs(c.red() - kColours[i].red()) + qAbs(c.green() - kColours[i].green())
                        + qAbs(c.blue() - kColours[i].blue()) < 60)
                    ++counts[i];
            }
        }
    }
    int best = -1;
    for (int i = 0; i < kPages; ++i) {
        // An empty picture has no samples and gives -1; on a tie the lower index stays.
        if (samples > 0 && double(counts[i]) / samples >= kPageShare && (best < 0 || counts[i] > counts[best]))
            best = i;
    }
    return best;
}

} // namespace ColouredPages
