#pragma once

#include "ComicPage.h"

#include <QThread>

namespace Vellor {

// Runs one panel detection of one page; the caller starts it, waits for it and deletes it.
class RegionDetectionThread : public QThread
{
public:
    explicit RegionDetectionThread(ComicPage *page) : page(page) {}

    // False when the run could not read the page image or failed (the page kept its panels).
    bool succeeded() const { return ok; }

protected:
    // Nothing thrown leaves it: an exception out of a thread ends the editor.
    void run() override;

private:
    ComicPage *page;
    bool ok = false;
};

} // namespace Vellor
