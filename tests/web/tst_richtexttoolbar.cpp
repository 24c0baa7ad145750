// The rich-text tool bar with real controls, real colour and file dialogs answered by the
// modal-dialog helper, and a real book whose scaled images folder receives inserted images.

#include "tests/support/ComicFixture.h"
#include "tests/support/ImageHeaders.h"
#include "tests/support/TestFiles.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/ModalAnswerer.h"

#include "web/bridges/RichtextBridge.h"
#include "web/toolbars/FontSizeController.h"
#include "web/toolbars/RichTextToolbar.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using PxTest::ModalAnswerer;

// Works the tool bar through its own controls and checks what leaves it: the updateModel signal,
// which carries an action number and a map with the values for the page. Each test starts from the
// fresh directory, book and tool bar that init builds. The image tests go through insertImage,
// which answers the file dialog and hands back the map that was sent, so an empty map means
// nothing went out. State also travels the other way, through updateView and a bridge's signals,
// and the tests check that page state shown this way is not echoed back.
class TestRichTextToolbar : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    // Declared in the order of dependence: the book lives inside the directory and the tool bar
    // points to the book. Members are destroyed in reverse, so each goes before what it uses.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ComicFixtureBook> book;
    std::unique_ptr<RichTextToolbar> toolBar;

    // Returns the path on success and an empty string when the image can't be saved, so a caller
    // can check the result with isEmpty. Missing parent folders are made first, and the format
    // follows from the file suffix.
    QString writeImage(const QString &path, const QSize &size)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image.save(path) ? path : QString();
    }

    // Chooses path in the file dialog that the insert image action opens.
    QVariantMap insertImage(const QString &path)
    {
        // The answer has to be queued before the action is triggered, because trigger returns only
        // after the dialog has been dealt with.
        ModalAnswerer answerer;
        if (path.isEmpty())
            answerer.queueReject();
        else
            answerer.queue([path](QWidget *dialog) {
                auto *files = qobject_cast<QFileDialog *>(dialog);
                if (!files)
                    return false;
                // selectFile leaves a focused name field as it is, and a dialog shown again
                // focuses it: the path is typed into the field instead.
                auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                // The name field is looked up by the object name it has in Qt's own file dialog,
                // so this works only while that dialog is shown and not one of the platform.
                if (!name)
                    return false;
                name->setText(path);
                // QFileDialog declares accept as protected, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(files, "accept");
                // The dialog can refuse the typed path and stay open. Its visibility tells whether
                // accept really closed it.
                return !files->isVisible();
            });
        QSignalSpy spy(toolBar.get(), &RichTextToolbar::updateModel);
        toolBar->insertImageAction()->trigger();
        // No signal becomes an empty map, which the tests for cancelled, refused and failed
        // insertions look for.
        if (spy.isEmpty())
            return QVariantMap();
        // QCOMPARE leaves the enclosing function with a plain return, which a function returning a
        // map can't have. Inside the lambda it compiles. A mismatch still fails the test, but the
        // map is returned all the same.
        [&] { QCOMPARE(spy.first().first().toInt(), int(RichTextToolbar::InsertImage)); }();
        return spy.first().at(1).toMap();
    }

private slots:
    void init()
    {
        // Settings are cleared before the tool bar is built, so nothing remembered by an earlier
        // test reaches it.
        sandbox.clear();
        dir = std::make_unique<QTemporaryDir>();
        book = std::make_unique<ComicFixtureBook>(dir->filePath("book"), QSize(600, 800));
        toolBar = std::make_unique<RichTextToolbar>();
        // The tool bar gets a plain pointer while the fixture keeps the ownership, so the book has
        // to outlive its use by the tool bar.
        toolBar->setBook(book.get());
    }
    void cleanup()
    {
        // The reverse of init: the tool bar goes before the book it points to, and the book before
        // the directory that holds its files.
        toolBar.reset();
        book.reset();
        dir.reset();
    }

    void isAHiddenToolBarPlugInWithItsControlsInOrder()
    {
        QCOMPARE(toolBar->objectName(), QStringLiteral("RichTextToolbar"));
        QCOMPARE(toolBar->windowTitle(), QStringLiteral("Rich Text Toolbar"));
        QCOMPARE(toolBar->pluginType(), 2);
        QCOMPARE(toolBar->kind, 0);
        QVERIFY(!toolBar->visible);
        QVERIFY(toolBar->isHidden());
        QList<QAction *> actions = toolBar->actions();
        // The checks below address actions by position, so adding, removing or moving a control
        // means renumbering them.
        QCOMPARE(actions.size(), 16);
        QVERIFY(actions[0]->isSeparator());
        QCOMPARE(toolBar->widgetForAction(actions[1]), toolBar->fontSizeController()->sizeBox());
        QCOMPARE(actions[2], toolBar->fontSizeController()->increaseAction());
        QCOMPARE(actions[5], toolBar->boldAction());
        QCOMPARE(actions[10], toolBar->insertImageAction());
        QCOMPARE(toolBar->widgetForAction(actions[12]), toolBar->fontFamilyBox());
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(toolBar->widgetForAction(actions[14]), static_cast<QWidget *>(toolBar->lineHeightBox()));
        QCOMPARE(toolBar->widgetForAction(actions[15]), static_cast<QWidget *>(toolBar->letterSpacingBox()));
        QCOMPARE(toolBar->boldAction()->toolTip(), QStringLiteral("Toggle Bold"));
        QVERIFY(toolBar->boldAction()->text().isEmpty());
        QVERIFY(!toolBar->fontColorAction()->isCheckable());
        QCOMPARE(toolBar->lineHeightBox()->maximum(), 10.0);
        QCOMPARE(toolBar->letterSpacingBox()->minimum(), -10.0);
        // No colour is current until one is chosen in the dialog or arrives with the page's state.
        QVERIFY(!toolBar->currentColor().isValid());
    }

    // The numbers are the same ones that updateView takes as keys. Number 6, the colour, is
    // missing because it needs a dialog and has its own test. The em values carry two decimals:
    // 1.5 goes out as 1.50em.
    void eachControlSendsItsActionWithItsValue_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("size") << 2 << "fontsize" << QVariant("20px");
        QTest::newRow("bold") << 3 << "bold" << QVariant(true);
        QTest::newRow("italic") << 4 << "italic" << QVariant(true);
        QTest::newRow("underline") << 5 << "underline" << QVariant(true);
        QTest::newRow("line height") << 7 << "lineheight" << QVariant("1.50em");
        QTest::newRow("letter spacing") << 8 << "letterspacing" << QVariant("-0.05em");
    }
    void eachControlSendsItsActionWithItsValue()
    {
        QFETCH(int, action);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        // The tool bar starts hidden. It is shown so that its buttons are laid out and can take
        // the mouse clicks.
        toolBar->show();
        QSignalSpy spy(toolBar.get(), &RichTextToolbar::updateModel);
        switch (action) {
        case 2:
            toolBar->fontSizeController()->setFontSize("20px");
            break;
        case 3:
            QTest::mouseClick(toolBar->widgetForAction(toolBar->boldAction()), Qt::LeftButton);
            break;
        case 4:
            QTest::mouseClick(toolBar->widgetForAction(toolBar->italicAction()), Qt::LeftButton);
            break;
        case 5:
            QTest::mouseClick(toolBar->widgetForAction(toolBar->underlineAction()), Qt::LeftButton);
            break;
        case 7:
            // A spin box reports only a change of value, so this row relies on the box not already
            // standing at 1.5. The same holds for the letter spacing below.
            toolBar->lineHeightBox()->setValue(1.5);
            break;
        case 8:
            toolBar->letterSpacingBox()->setValue(-0.05);
            break;
        }
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), action);
        // The whole map is compared, so a further key beside the expected one fails the row too.
        QCOMPARE(spy.first().at(1).toMap(), (QVariantMap{{key, value}}));
    }

    void anUnknownActionSendsNothing()
    {
        QSignalSpy spy(toolBar.get(), &RichTextToolbar::updateModel);
        toolBar->actionHandler(0);
        toolBar->actionHandler(10);
        QCOMPARE(spy.count(), 0);
    }

    void theColourDialogSendsTheChosenColourAndCancelSendsNothing()
    {
        QSignalSpy spy(toolBar.get(), &RichTextToolbar::updateModel);
        {
            ModalAnswerer answerer;
            answerer.queueReject();
            toolBar->fontColorAction()->trigger();
            // Proves that the dialog did open. Without this, the count of zero below would also
            // pass if the action did nothing.
            QCOMPARE(answerer.answered(), 1);
        }
        QCOMPARE(spy.count(), 0);
        {
            ModalAnswerer answerer;
            answerer.queue([](QWidget *dialog) {
                auto *colors = qobject_cast<QColorDialog *>(dialog);
                if (!colors)
                    return false;
                colors->setCurrentColor(Qt::red);
                colors->accept();
                return true;
            });
            toolBar->fontColorAction()->trigger();
        }
        // The spy has watched since before the cancelled dialog, so the single signal belongs to
        // the accepted one.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(1).toMap(), (QVariantMap{{"fontcolor", "#ff0000"}}));
        QCOMPARE(toolBar->currentColor(), QColor(Qt::red));
    }

    // Only the first letter of the whole name becomes a capital and the rest turn small, so "Comic
    // Sans" is listed as "Comic sans". "ARIAL" and "arial" both become "Arial", which leaves three
    // entries from four names.
    void fontsAreCapitalisedSortedAndListedOnce()
    {
        toolBar->addFonts({"ARIAL", "arial", "Comic Sans", "myFont"});
        QStringList items;
        for (int i = 0; i < toolBar->fontFamilyBox()->count(); ++i)
            items << toolBar->fontFamilyBox()->itemText(i);
        QCOMPARE(items, (QStringList{"Arial", "Comic sans", "Myfont"}));
    }

    void thePagesStateIsShownWithoutBeingSentBack()
    {
        toolBar->addFonts({"Arial", "Georgia"});
        QSignalSpy spy(toolBar.get(), &RichTextToolbar::updateModel);
        // The keys are action numbers written as strings. The family comes in small letters and
        // has to find the capitalised entry "Arial".
        toolBar->updateView(QVariantMap{{"1", "arial"}, {"2", "18px"}, {"3", true}, {"4", false}, {"5", true},
                                        {"6", "#00ff00"}, {"7", "1.25em"}, {"8", "0.10em"}});
        // A signal here would send the page's own state back to it as if the user had edited it.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(toolBar->fontFamilyBox()->currentText(), QStringLiteral("Arial"));
        QCOMPARE(toolBar->fontSizeController()->fontSize(), QStringLiteral("18px"));
        QVERIFY(toolBar->boldAction()->isChecked());
        QVERIFY(!toolBar->italicAction()->isChecked());
        QVERIFY(toolBar->underlineAction()->isChecked());
        QCOMPARE(toolBar->currentColor(), QColor(Qt::green));
        QCOMPARE(toolBar->lineHeightBox()->value(), 1.25);
        QCOMPARE(toolBar->letterSpacingBox()->value(), 0.1);
        // The user's next change still goes out.
        toolBar->boldAction()->setChecked(false);
        QCOMPARE(spy.count(), 1);
        toolBar->updateView(QVariantMap{{"1", "Times"}});
        // A family that is not in the list leaves the box without a selection; it is neither added
        // nor sent.
        QCOMPARE(toolBar->fontFamilyBox()->currentIndex(), -1);
        QCOMPARE(spy.count(), 1);
    }

    void aBridgeIsBoundBothWaysAndReleasedWhenReplaced()
    {
        auto first = std::make_unique<RichtextBridge>();
        auto second = std::make_unique<RichtextBridge>();
        toolBar->setBridge(first.get());
        QSignalSpy toFirst(first.get(), QOverload<int, QVariantMap>::of(&RichtextBridge::updateModel));
        emit first->setEnabled(false);
        QVERIFY(!toolBar->isEnabled());
        emit first->addFonts({"Verdana"});
        QCOMPARE(toolBar->fontFamilyBox()->itemText(0), QStringLiteral("Verdana"));
        // Drops whatever filling the font box may have sent, so that the count below belongs to
        // the italic action alone.
        toFirst.clear();
        QSignalSpy logged(toolBar.get(), &RichTextToolbar::emitConsoleLog);
        emit first->emitConsoleLog("line");
        QCOMPARE(logged.count(), 1);
        toolBar->italicAction()->setChecked(true);
        QCOMPARE(toFirst.count(), 1);

        toolBar->setBridge(second.get());
        emit first->setEnabled(true);
        // The first bridge disabled the tool bar earlier. Had it still been connected, its signal
        // just now would have enabled it again.
        QVERIFY(!toolBar->isEnabled());
        toolBar->italicAction()->setChecked(false);
        QCOMPARE(toFirst.count(), 1);
        emit second->setEnabled(true);
        QVERIFY(toolBar->isEnabled());
        // The bridges are locals and die at the end of this test, while the tool bar lives on
        // until cleanup, so it is detached first.
        toolBar->setBridge(nullptr);
    }

    void anImageFromElsewhereIsCopiedIntoTheBookUnderAFreeName()
    {
        const QString source = writeImage(dir->filePath("pictures/Photo.png"), QSize(120, 80));
        QVERIFY(!source.isEmpty());
        const QString folder = book->scaledImagesDirectory();
        // Takes the name Photo.png in the book beforehand. Its size of 4 by 4 differs from the
        // source's 120 by 80, so the last check can tell whether it was overwritten.
        QVERIFY(!writeImage(folder + "/Photo.png", QSize(4, 4)).isEmpty());
        const QVariantMap sent = insertImage(source);
        const QString copy = folder + "/Photo-1.png";
        QVERIFY(QFile::exists(copy));
        QCOMPARE(sent.value("imagesrc").toString(), QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded));
        QCOMPARE(sent.value("width").toString(), QStringLiteral("120px"));
        QCOMPARE(sent.value("height").toString(), QStringLiteral("80px"));
        QCOMPARE(QImage(folder + "/Photo.png").size(), QSize(4, 4));
    }

    void anImageInTheBooksFolderIsUsedWithoutACopy()
    {
        const QString folder = book->scaledImagesDirectory();
        const QString inside = writeImage(folder + "/In Book.png", QSize(30, 20));
        // Counted after the image was written, so the number already includes it and any copy
        // would raise it.
        const int before = QDir(folder).entryList(QDir::Files).size();
        const QVariantMap sent = insertImage(inside);
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), before);
        QCOMPARE(sent.value("imagesrc").toString(), QUrl::fromLocalFile(inside).toString(QUrl::FullyEncoded));
        // The space in the file name is there to show that the address is sent percent-encoded.
        QVERIFY(sent.value("imagesrc").toString().contains("In%20Book.png"));
    }

    // Unreadable content does not stop the insertion: the file is still copied into the book, and
    // both sizes go out as 0px.
    void aFileThatIsNoImageGoesWithZeroSizes()
    {
        const QString path = dir->filePath("notes.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("plain text");
        file.close();
        const QVariantMap sent = insertImage(path);
        QCOMPARE(sent.value("width").toString(), QStringLiteral("0px"));
        QCOMPARE(sent.value("height").toString(), QStringLiteral("0px"));
        QVERIFY(QFile::exists(book->scaledImagesDirectory() + "/notes.png"));
    }

    void anImagePastABoundIsNeitherCopiedNorSent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("told"); // beside the chosen file's path
        // Adds rows shared with other users of the helper; they have to fit the two columns
        // declared above.
        ImageHeaders::addPastTheBoundRows();
        // The large PNG sits inside the SVG as base64 text. The expected message names the kind of
        // file, not a size.
        QTest::newRow("svg carrying a png past the bound")
            << ImageHeaders::svg("data:image/png;base64," + ImageHeaders::png(QSize(13400, 20100)).toBase64())
            << "of a kind (SVG)";
        // 16384 by 16385 is one row more than a square of 16384.
        QTest::newRow("icon holding a png past the bound")
            << ImageHeaders::ico(ImageHeaders::png(QSize(16384, 16385))) << "of a kind (ICO)";
    }
    void anImagePastABoundIsNeitherCopiedNorSent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, told);
        // The name ends in .png whatever the bytes are, so a message that names SVG or ICO has to
        // come from the content.
        const QString source = dir->filePath("pictures/Huge.png");
        writeBytes(source, bytes);
        // A snapshot of the whole book rather than the images folder alone, so a stray file or a
        // changed one anywhere in it shows up.
        const QMap<QString, QByteArray> before = treeBytes(dir->filePath("book"));
        QVERIFY(insertImage(source).isEmpty());
        QCOMPARE(treeBytes(dir->filePath("book")), before);
        QCOMPARE(bytesOf(source), bytes);
        // Waits for the message, which need not have arrived by the time the action returns.
        QTRY_VERIFY(!book->consoleLines.isEmpty());
        QVERIFY2(book->consoleLines.last().contains(source) && book->consoleLines.last().contains(told),
                 qPrintable(book->consoleLines.last()));
    }

    void aCancelledFileDialogOrAFailedCopySendsNothing()
    {
        QVERIFY(insertImage(QString()).isEmpty());
        // A regular file where the images folder should be makes the copy fail.
        const QString source = writeImage(dir->filePath("pictures/Photo.png"), QSize(10, 10));
        const QString folder = book->scaledImagesDirectory();
        // The folder has to go first, since a directory can't be opened as a file for writing.
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // This time the dialog is accepted, so the empty result comes from the failed copy and not
        // from a cancel.
        QVERIFY(insertImage(source).isEmpty());
    }

    void theFileDialogStartsInTheRememberedImagesFolder()
    {
        const QString pictures = dir->filePath("pictures");
        QDir().mkpath(pictures);
        // Set after init has built the tool bar, so the test passes only if the folder is read
        // when the dialog opens.
        QSettings().setValue("images.directory", pictures);
        QString shownFolder;
        ModalAnswerer answerer;
        answerer.queue([&shownFolder](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            if (!files)
                return false;
            shownFolder = files->directory().absolutePath();
            files->reject();
            return true;
        });
        toolBar->insertImageAction()->trigger();
        // If the dialog never opened, shownFolder is still empty and this fails.
        QCOMPARE(shownFolder, QDir(pictures).absolutePath());
    }

    void looksRightWhenShown()
    {
        toolBar->addFonts({"Arial", "Comic Sans"});
        toolBar->setEnabled(true);
        toolBar->show();
        toolBar->resize(toolBar->sizeHint());
        QVERIFY(QTest::qWaitForWindowExposed(toolBar.get()));
        const QImage shot = toolBar->grab().toImage();
        QVERIFY(!shot.isNull());
        // The picture is saved for looking at only when this variable names a folder; a normal run
        // leaves no file behind.
        const QString out = qEnvironmentVariable("PX_SCREENSHOT_DIR");
        if (!out.isEmpty())
            shot.save(out + "/richtexttoolbar.png");
        // An icon whose picture can't be loaded gives a null pixmap, so these lines catch missing
        // icon files.
        QVERIFY(!toolBar->fontColorAction()->icon().pixmap(16, 16).isNull());
        QVERIFY(!toolBar->insertImageAction()->icon().pixmap(16, 16).isNull());
        QVERIFY(!toolBar->fontSizeController()->increaseAction()->icon().pixmap(16, 16).isNull());
    }
};

QTEST_MAIN(TestRichTextToolbar)
#include "tst_richtexttoolbar.moc"
