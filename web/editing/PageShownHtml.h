#pragma once

#include <QString>

namespace Vellor {
class Page;
}

// A page as the author has it now, for a view that only shows it (the preview, the panel-view
// dialog): the page-level style sheet goes in as a style element in place of the link to its
// file, which holds only what the last save wrote. Nothing is written.
namespace PageShownHtml {

// The page object's edited state.
QString ofPage(Vellor::Page *page);

// What a design view shows now: its generated page HTML and page-level CSS, linked with the
// book's sheets as a save of them would link them.
QString ofDesignView(Vellor::Page *page, const QString &html, const QString &css);

// The CSS of a sheet in sheetFolder as a style element of a page in pageFolder: its relative
// references lead where they led from the sheet.
QString rebasedCss(const QString &css, const QString &sheetFolder, const QString &pageFolder);

} // namespace PageShownHtml
