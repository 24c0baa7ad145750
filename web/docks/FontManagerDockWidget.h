#pragma once

#include <QDockWidget>
#include <QList>
#include <QStringList>

class FontResourceTracker;
class QComboBox;
class QToolBar;
class QTreeWidgetItem;

namespace Ui {
class FontManagerDockWidget;
}
namespace Vellor {
class FixedLayoutBook;
namespace Utils {
class LXQWebView;
}
}

// Lists the font families that the book's style sheets declare with @font-face, found by
// loading every page into a hidden view whose manager reports the style sheets and fonts it
// requests, and replaces chosen families by a fallback font. The list fills on Refresh only.
class FontManagerDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit FontManagerDockWidget(QWidget *parent = nullptr);
    ~FontManagerDockWidget() override;

    // How long one page may take to load during a refresh.
    static constexpr int kPageLoadTimeoutMs = 10000;
    void setPageLoadTimeout(int ms) { m_pageLoadTimeoutMs = ms; }

    // For tests and the shell.
    Vellor::FixedLayoutBook *contextBook() const { return book; }
    QStringList trackedCssFiles() const { return m_trackedCssFiles; }
    QStringList fontFiles() const { return m_fontFiles; }
    QStringList fontFamilies() const { return m_fontFamilies; }
    QList<QComboBox *> fallbackCombos() const { return m_fallbackCombos; }
    QToolBar *controls() const { return toolBar; }
    FontResourceTracker *resourceTracker() const { return tracker; }

signals:
    void fontManagerLoaded();
    // HTML for the console: text in it is escaped.
    void consoleMessage(QString message);

public slots:
    void setContextBook(Vellor::FixedLayoutBook *book);
    void trackEmbeddedFont(QString localFile);
    void trackCssFile(QString localFile);
    void clearFontManager();
    void addNewFont(QString localFile);
    void refreshFonts();
    void applyChanges();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void clearRows();
    QComboBox *newFallbackCombo();
    bool loadPage(const QString &path);

    Ui::FontManagerDockWidget *ui;
    QToolBar *toolBar;
    Vellor::FixedLayoutBook *book = nullptr;
    FontResourceTracker *tracker;
    Vellor::Utils::LXQWebView *scanView;
    QStringList m_fontFamilies;
    QList<QTreeWidgetItem *> m_fontItems;
    QList<QComboBox *> m_fallbackCombos;
    QStringList m_trackedCssFiles;
    QStringList m_fontFiles;
    int m_pageLoadTimeoutMs = kPageLoadTimeoutMs;
};
