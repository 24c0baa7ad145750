#pragma once
// The reader device frame of manga pages, shared by the manga design view and the preview
// tab: the frame's HTML for the device and view mode, and the page (or the pair of pages)
// laid out in it by the frame's scripts.

#include <QString>

#include <functional>

class QWebView;

namespace Vellor {
class Page;
}

class MangaViewUtils
{
public:
    // The main window's view mode (0 portrait, 1 landscape); the shell installs the source.
    static void setViewModeSource(std::function<int()> source);
    static int viewMode();

    // The template's text with the device size and skin filled in.
    static QString deviceTemplateHtml(const QString &templatePath);
    // Lays out page, or page and its partner in two-page view, in the frame view has loaded.
    // The frames load copies of the pages written beside them under temporary names; the
    // book's own files are not written for a display. False when nothing was laid out (no
    // page, or a copy that could not be written).
    static bool showPages(Vellor::Page *page, QWebView *view);

private:
    MangaViewUtils() = delete;
};
