#pragma once

#include <QRectF>

#include <utility>

// Reading order of panels: true when a comes before b.
// Not a strict weak order (equal x on one row is "before" both ways), so it must only be
// used with readingOrderSort below, never with std::sort or qSort.
bool panelLessThan(const QRectF &a, const QRectF &b);

// Insertion sort in place that stays inside the list whatever the comparison answers.
// Of two items that each compare before the other, the later one ends up first.
template <typename Container, typename Less>
void readingOrderSort(Container &items, Less less)
{
    const int count = static_cast<int>(items.size());
    for (int i = 1; i < count; ++i) {
        auto value = std::move(items[i]);
        if (less(value, items[0])) {
            for (int j = i; j > 0; --j)
                items[j] = std::move(items[j - 1]);
            items[0] = std::move(value);
            continue;
        }
        int j = i;
        while (j > 1 && less(value, items[j - 1])) {
            items[j] = std::move(items[j - 1]);
            --j;
        }
        items[j] = std::move(value);
    }
}
