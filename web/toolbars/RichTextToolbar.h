#pragma once

#include "book/FixedLayoutBook.h"
#include "web/PluginWidget.h"
#include "web/bridges/RichtextBridge.h"

#include <QColor>
#include <QPointer>
#include <QToolBar>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class FontSizeController;
class QAction;
class QComboBox;
class QDoubleSpinBox;

// The rich-text plug-in tool bar: styles the text of the page's current text element through
// the page script richtext.js. It knows nothing of the page: each change goes out as an action
// id with a map of values (updateModel), and the page's state comes back through updateView.
// The children's-book view hands the tool bar itself to the page as "richtextBridge", so its
// signals and slots carry the bridge's names.
class RichTextToolbar : public QToolBar, public PluginWidget
{
    Q_OBJECT

public:
    // The page script's action ids.
    enum Action {
        Reset = 0,
        FontFamily = 1,
        FontSize = 2,
        FormatBold = 3,
        FormatItalic = 4,
        FormatUnderline = 5,
        FormatFontColor = 6,
        FormatLineHeight = 7,
        FormatLetterSpacing = 8,
        InsertImage = 9
    };

    explicit RichTextToolbar(QWidget *parent = nullptr);

    // Drops every connection of the previous bridge, then binds the new one (may be null).
    void setBridge(RichtextBridge *bridge);
    RichtextBridge *bridge() const { return m_bridge; }
    // The book whose scaled images folder receives inserted images.
    void setBook(Vellor::FixedLayoutBook *book) { m_book = book; }

    QComboBox *fontFamilyBox() const { return m_fontFamily; }
    FontSizeController *fontSizeController() const { return m_fontSize; }
    QAction *boldAction() const { return m_bold; }
    QAction *italicAction() const { return m_italic; }
    QAction *underlineAction() const { return m_underline; }
    QAction *fontColorAction() const { return m_fontColor; }
    QAction *insertImageAction() const { return m_insertImage; }
    QDoubleSpinBox *lineHeightBox() const { return m_lineHeight; }
    QDoubleSpinBox *letterSpacingBox() const { return m_letterSpacing; }
    QColor currentColor() const { return m_currentColor; }

    bool isVisible() const override { return QToolBar::isVisible(); }
    void setVisible(bool visible) override { QToolBar::setVisible(visible); }
    int pluginType() const override { return RichTextPlugin; }
    void resetPlugin() override {}

signals:
    void updateModel(int action, QVariantMap value);
    void emitConsoleLog(QVariant message);

public slots:
    void actionHandler(int action);
    void fontColorChooser();
    // The chosen image, copied into the book's scaled images folder unless it lies there
    // already; empty when cancelled or when the copy fails.
    QString getImagePath();
    void updateView(int action, QVariant value);
    // Shows the page's state without sending anything back to the page.
    void updateView(QVariantMap values);
    void addFonts(QVariantList list);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QComboBox *m_fontFamily;
    FontSizeController *m_fontSize;
    QAction *m_bold;
    QAction *m_italic;
    QAction *m_underline;
    QAction *m_fontColor;
    QAction *m_insertImage;
    QDoubleSpinBox *m_lineHeight;
    QDoubleSpinBox *m_letterSpacing;
    QColor m_currentColor;
    QPointer<RichtextBridge> m_bridge;
    QPointer<Vellor::FixedLayoutBook> m_book;
};
