#pragma once

#include "Page.h"
#include "PaneDetectionParams.h"
#include "PanelRegion.h"
#include "import/core/DetectedRegion.h"

#include <QDomDocument>
#include <QDomElement>
#include <QWebElement>

#include <vector>

class PageDocument;
class QWebFrame;

namespace Vellor {

namespace Utils { class LXQWebView; }

class FixedLayoutBook;

// A page of a comic book: one page image and the panels that panel view magnifies.
class ComicPage : public Page
{
    Q_OBJECT

public:
    // A page read from the package.
    ComicPage(const QString &filePath, const QString &pageName, FixedLayoutBook *book);
    // A new page; its scaled images go to imageFolder.
    ComicPage(const QString &imageFolder, const QString &filePath, const QString &pageName,
              FixedLayoutBook *book);

    QString *getHTML() override;
    QString *getDesignViewHTML() override;
    QString *getEditedHTML() override;
    // An empty text is refused: the page keeps what it has.
    void setEditedHTML(QString html) override;
    // The page as the design view's script wrote it after an edit. A page of another tool
    // keeps its own text: only the panels and the image's class come from html, so that
    // nothing the author did not edit changes, and nothing the page's own scripts did in the
    // view reaches it.
    void setDesignedHTML(const QString &html);

    void setPageLevelCSS(const QString &css);
    bool hasPanes() const { return paneCount > 0; }
    bool isGeneratedByApp() const { return generatedByApp; }
    int getPaneCount() const { return paneCount; }

    const std::vector<PanelRegion> &getRegions() const { return regions; }
    void setRegions(const std::vector<PanelRegion> &newRegions) { regions = newRegions; markChanged(); }
    double getMagnificationFactor() const { return magnificationFactor; }
    void setMagnificationFactor(double factor) { magnificationFactor = factor; }
    QSize getImageSize() const { return knownImageSize(); }
    QSize getDisplaySize() const { return displaySize; }
    QSize getPageSize() const { return pageSize; }

    Comic::PaneDetectionParams getPaneDetectionParams() const;
    void setPaneDetectionParams(Comic::PaneDetectionParams params);

    // One detection run; called on a worker thread. False when the page image could not be
    // read: the page then keeps its panels.
    bool detectRegions();
    static std::vector<PanelRegion> toPercentRegions(std::vector<RegionDetection::DetectedRegion> detected,
                                                     int imageWidth, int imageHeight);
    // Seconds with two significant digits, as the detection log writes them.
    static QString elapsedSeconds(qint64 milliseconds);

    static bool regionLessThan(const PanelRegion &a, const PanelRegion &b);
    void sortRegions();

    void loadIntoView(Utils::LXQWebView *view);
    // Whether the edited HTML is the page file's, loading the file into the frame to compare.
    bool editedMatchesFile(QWebFrame *frame);
    void prepareDesignView(QWebElement &root);
    void injectEditingStyle(QWebElement &head);
    void parseContent(const QString &html) override;
    QString findImagePath(QWebElement root) const;
    int countPanes(QWebElement root) const;
    QString findGenerator(QWebElement root) const;
    void completeScaling();

    QDomElement createHead(QDomDocument &doc);
    QDomElement createBody(QDomDocument &doc);
    QDomElement appendRegionMarkup(QDomDocument &doc, const PanelRegion &region, int n);
    QDomElement appendRegionTextHolder(QDomDocument &doc, int n);
    QString *createRegionStyle(const PanelRegion &region);
    void computeTargetStyles(const PanelRegion &region, QString *targetStyle, QString *imageStyle);
    static double snapToPixel(double percent, int pixels);

protected:
    bool usesBookStyleSheets() const override { return true; }
    Log::Logger *kindLogger() const override;
    void parseFile(const PageDocument &file, const QString &text) override;

private:
    // parseContent on a page already read; empty: the text was empty.
    void parseDocument(const PageDocument &doc, bool empty);
    QString relativeImageSrc() const;

    // The page as it is stored when it is another tool's and XML: the file's text, or that
    // text with the author's edits. Null when the page is written from what a view serialises.
    QString *ownTextOrNull() { return ownText.isNull() ? nullptr : &ownText; }
    // Takes the file's text as the page's own when the page is another tool's and XML.
    void takeOwnTextFromFile();

    QString ownText;
    // The page's own viewport (a fixed-layout page states its size): a page made anew keeps it.
    QString ownViewport;
    std::vector<PanelRegion> regions;
    bool regenerateHtml = false;
    double magnificationFactor = 1.5;
    int paneCount = -1;
    Comic::PaneDetectionParams paneDetectionParams;
    bool regionsSorted = false;
    bool generatedByApp = false;
    // The last comparison of the edited HTML with the page file: a page shown again compares
    // the same two texts, at the cost of a parse and a serialisation.
    struct FileComparison
    {
        QString edited;
        QByteArray file;
        bool fileExists = false;
        bool same = false;
        bool valid = false;
    };
    FileComparison lastFileComparison;
};

} // namespace Vellor
