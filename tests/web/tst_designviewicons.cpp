// The icons of the design views and of the plug-ins they make, which the main window makes anew
// at every open: each still shows its file, and a second view shows the very icons of the first.

#include "tests/support/SettingsSandbox.h"

#include "book/BookType.h"
#include "web/PluginWidget.h"
#include "web/designviews/DesignView.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

const QSize kDrawn(32, 32);

// Both sides of a comparison come through here, so size and pixel format are equal and only the
// picture can differ.
QImage drawn(const QIcon &icon, QIcon::State state = QIcon::Off)
{
    return icon.pixmap(kDrawn, QIcon::Normal, state).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A design view with the plug-ins it made that the window never took, gone together.
class MadeView
{
public:
    // Plug-ins that have a parent are left to it; only the parentless ones are collected for
    // deletion. When create() gives nothing, view() stays null and actions() is empty, so tests
    // check view() before going on.
    explicit MadeView(int bookType)
        : m_view(DesignView::create(bookType))
    {
        if (!m_view)
            return;
        for (PluginWidget *plugin : m_view->plugins()) {
            if (auto *widget = dynamic_cast<QWidget *>(plugin); widget && !widget->parent())
                m_loose.append(widget);
        }
    }

    // The view goes first. A QPointer turns null if that already took its widget along, and
    // deleting null does nothing, so no widget is deleted twice.
    ~MadeView()
    {
        m_view.reset();
        for (const QPointer<QWidget> &widget : qAsConst(m_loose))
            delete widget.data();
    }

    DesignView *view() const { return m_view.get(); }

    // Every action of the view and of its plug-ins, in the order they were made.
    QList<QAction *> actions() const
    {
        QList<QAction *> all;
        if (!m_view)
            return all;
        // findChildren() searches the whole tree below the view. The loose plug-ins have no parent
        // and so are not in that tree, which is why they are added one by one.
        all << m_view->findChildren<QAction *>();
        for (const QPointer<QWidget> &widget : m_loose) {
            if (widget)
                all << widget->findChildren<QAction *>();
        }
        return all;
    }

    // Gives the first action of that name, the view's own before those of loose plug-ins, or null
    // when there is none.
    QAction *action(const QString &name) const
    {
        for (QAction *action : actions()) {
            if (action->objectName() == name)
                return action;
        }
        return nullptr;
    }

    // Copies of one QIcon share a cache key, while an icon loaded anew from the same file gets
    // another. Equal keys therefore mean the very same icon, not just the same picture. Actions
    // without an icon are left out, so the length of the list is the number of icons shown.
    QList<qint64> iconKeys() const
    {
        QList<qint64> keys;
        for (QAction *action : actions()) {
            if (!action->icon().isNull())
                keys << action->icon().cacheKey();
        }
        return keys;
    }

private:
    std::unique_ptr<DesignView> m_view;
    QList<QPointer<QWidget>> m_loose;
};

} // namespace

class TestDesignViewIcons : public QObject
{
    Q_OBJECT

private:
    SettingsSandbox m_sandbox;

private slots:
    void everyActionShowsItsFile_data()
    {
        QTest::addColumn<int>("bookType");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("file");
        const int comic = Vellor::ComicBookType;
        const int kids = Vellor::ChildrensBookType;
        const struct
        {
            int type;
            const char *action;
            const char *file;
        } rows[] = {
            // The panel list renames the actions it takes into its context menu after its commands.
            {comic, "actionDetectPane", "detect-pane.svg"},
            {comic, "actionNextPane", "next.svg"},
            {comic, "actionPreviousPane", "previous.svg"},
            {comic, "actionPaneDetectionSettings", "preferences-pane.svg"},
            {comic, "actionUndo", "undo.svg"},
            {comic, "actionSortPane", "sort.svg"},
            {comic, "actionDragTapRegion", "drag-tap-region.svg"},
            {comic, "actionProperties", "css-properties.svg"},
            {comic, "editPanelView", "edit-panel-view.svg"},
            {comic, "setMagFactor", "set-magnification-factor.svg"},
            {comic, "showPanelView", "show-panel-view.svg"},
            {comic, "actionEditCSS", "edit-css.svg"},
            {comic, "actionDeletePane", "delete-pane.svg"},
            {comic, "actionDelete_All_Pane", "delete-all-panes.svg"},
            {kids, "actionToggleTapRegionVisibility", "show-both.svg"},
            {kids, "actionEditCSS", "edit-css.svg"},
            {kids, "actionProperties", "css-properties.svg"},
            {kids, "actionBaseTextToPopup", "base_text_to_popup.svg"},
        };
        for (const auto &row : rows) {
            // Names the row after its type and action, for example "comic actionUndo", so a
            // failure tells which icon is wrong.
            QTest::addRow("%s %s", row.type == comic ? "comic" : "kids", row.action)
                << row.type << QString::fromLatin1(row.action)
                << QStringLiteral(":/icon/icons/") + QString::fromLatin1(row.file);
        }
    }

    void everyActionShowsItsFile()
    {
        QFETCH(int, bookType);
        QFETCH(QString, action);
        QFETCH(QString, file);
        MadeView made(bookType);
        QVERIFY(made.view());
        QAction *found = made.action(action);
        QVERIFY(found);
        const QImage own = drawn(QIcon(file));
        // A path that finds no file draws a null image. Without this check a missing file and an
        // action without an icon would compare as equal.
        QVERIFY(!own.isNull());
        QCOMPARE(drawn(found->icon()), own);
        // These actions look the same checked and unchecked; the auto-adjust action, whose picture
        // changes, has a test of its own.
        QCOMPARE(drawn(found->icon(), QIcon::On), own);
    }

    void theAutoAdjustActionIsUnlockedUncheckedAndLockedChecked()
    {
        MadeView made(Vellor::ComicBookType);
        QAction *autoAdjust = made.action(QStringLiteral("actionViewPaneAutoAdjust"));
        QVERIFY(autoAdjust);
        QVERIFY(autoAdjust->isCheckable());
        const QImage unlocked = drawn(QIcon(QStringLiteral(":/icon/icons/unlocked.svg")));
        const QImage locked = drawn(QIcon(QStringLiteral(":/icon/icons/locked.svg")));
        QVERIFY(!unlocked.isNull() && !locked.isNull());
        // Were the two files to draw alike, the comparisons below could not tell a swapped pair
        // from a right one.
        QVERIFY(unlocked != locked);
        QCOMPARE(drawn(autoAdjust->icon(), QIcon::Off), unlocked);
        QCOMPARE(drawn(autoAdjust->icon(), QIcon::On), locked);
    }

    void theViewsKeepTheirWindowIcons_data()
    {
        QTest::addColumn<int>("bookType");
        QTest::addColumn<QString>("file");
        QTest::newRow("comic") << int(Vellor::ComicBookType) << QStringLiteral(":/icon/icons/book.png");
        QTest::newRow("kids") << int(Vellor::ChildrensBookType) << QStringLiteral(":/icon/icons/vellorember.ico");
    }

    void theViewsKeepTheirWindowIcons()
    {
        QFETCH(int, bookType);
        QFETCH(QString, file);
        MadeView first(bookType);
        MadeView second(bookType);
        QVERIFY(first.view() && second.view());
        const QImage own = drawn(QIcon(file));
        QVERIFY(!own.isNull());
        QCOMPARE(drawn(first.view()->windowIcon()), own);
        // The first view's icon is compared with the file as a picture, the second's only by key:
        // the same key means the same icon, so its picture needs no second look.
        QCOMPARE(second.view()->windowIcon().cacheKey(), first.view()->windowIcon().cacheKey());
    }

    void aSecondViewShowsTheFirstViewsIcons_data()
    {
        QTest::addColumn<int>("bookType");
        QTest::addColumn<int>("icons");
        // The form's actions, the rich text tool bar's five and its font size control's two, and
        // the panel list's two.
        QTest::newRow("comic") << int(Vellor::ComicBookType) << 13 + 5 + 2 + 2;
        QTest::newRow("kids") << int(Vellor::ChildrensBookType) << 4 + 5 + 2;
    }

    // The first view is destroyed at the end of the inner block, before the second is made. Equal
    // keys then show that the icons outlive the view that first used them. The order of the keys
    // counts too, so both views must make their actions in the same order.
    void aSecondViewShowsTheFirstViewsIcons()
    {
        QFETCH(int, bookType);
        QFETCH(int, icons);
        QList<qint64> firstKeys;
        {
            MadeView first(bookType);
            QVERIFY(first.view());
            firstKeys = first.iconKeys();
        }
        MadeView second(bookType);
        QVERIFY(second.view());
        // Checked before the keys are compared, because two empty lists would also be equal.
        QCOMPARE(firstKeys.size(), icons);
        QCOMPARE(second.iconKeys(), firstKeys);
    }
};

QTEST_MAIN(TestDesignViewIcons)
#include "tst_designviewicons.moc"
