// The new-book wizard's first page driven as a user drives it: the language combo by keyboard
// and mouse, radio buttons clicked, sizes typed; the defaults a language sets and edit mode.

#include "app/wizard/PanelSelectionPage.h"

#include "tests/support/ModalAnswerer.h"

#include "book/QFileUtils.h"
#include "web/core/LXQWebView.h"
#include "web/dialogs/HelpDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QtTest>

#include <memory>

namespace {

// These are the codes that the page's orientation() returns and setOrientation() takes. The tests
// write int(Portrait) and so on because QCOMPARE wants both sides to have the same type and the
// getter is compared as an int.
enum Orientation { Portrait = 0, Landscape = 1, Unlocked = 2 };

// Owns one shown page and finds its widgets by object name, so the names in the form are part of
// what these tests rely on. The helpers drive the widgets with synthetic key and mouse events,
// while tests that need a setter or getter go through the public page member.
class PageUnderTest
{
public:
    // wizardMode: the page as the wizard enters it, with the language prompt chosen.
    explicit PageUnderTest(bool wizardMode = true)
        : page(std::make_unique<PanelSelectionPage>(nullptr))
    {
        // The window has to be exposed before keys and clicks are sent to it. A failed QVERIFY in
        // a constructor would only leave the constructor and let the test run on, so qFatal ends
        // the whole run instead.
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get()))
            qFatal("the page was not shown");
        if (wizardMode)
            page->initializePage();
    }

    // Never returns null: a name that is missing, or that belongs to a widget of another type than
    // T, stops the run here. Callers can therefore use the result without a check.
    template<typename T>
    T *child(const char *name) const
    {
        T *widget = page->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    QComboBox *combo() const { return child<QComboBox>("cbLang"); }
    QRadioButton *radio(const char *name) const { return child<QRadioButton>(name); }
    QSpinBox *spin(const char *name) const { return child<QSpinBox>(name); }
    // isVisibleTo() tells whether the label would show if the page were shown, so the answer
    // depends on what the page hid or revealed and not on the state of the window itself.
    bool shown(const char *name) const { return child<QLabel>(name)->isVisibleTo(page.get()); }
    // isEnabled() also gives false for a widget whose parent is disabled, so a false here may come
    // from a container further up.
    bool enabled(const char *name) const { return child<QWidget>(name)->isEnabled(); }

    // Types the start of the language's name into the focused combo box.
    void typeLanguage(const QString &name) const
    {
        combo()->setFocus();
        // A pause first: letters typed in quick succession add up to one search.
        combo()->view()->keyboardSearch(QString());
        // Each letter goes through the combo's own search and can already select an entry, so
        // other languages may be chosen briefly before the full name is typed. Tests that count
        // signals or watch the canvas have to allow for that.
        QTest::keyClicks(combo(), name.toLower());
        // A failure here returns from this helper only. The test is marked as failed but its
        // remaining lines still run.
        QCOMPARE(combo()->currentText(), name);
    }

    // Opens the combo's list with the mouse and clicks the language in it.
    void clickLanguage(const QString &name) const
    {
        QTest::mouseClick(combo(), Qt::LeftButton);
        QAbstractItemView *view = combo()->view();
        QTRY_VERIFY(view->isVisible());
        const QModelIndex index = view->model()->index(combo()->findText(name), 0);
        // The list shows 10 of its 34 entries at once. Without scrolling, visualRect() could give
        // a point outside the viewport and the click would miss the item.
        view->scrollTo(index);
        // The release of the click that opened the list is ignored until the mouse moves.
        const QPoint item = view->visualRect(index).center();
        // The first move goes 12 pixels below the centre of the item, so that the second one, onto
        // the centre, is a real change of position.
        QTest::mouseMove(view->viewport(), item + QPoint(0, 12));
        QTest::mouseMove(view->viewport(), item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(combo()->currentText(), name);
    }

    // On the round indicator: a radio button takes clicks on its indicator and text only.
    void click(const char *radioName) const
    {
        // The point is 8 pixels from the left edge at half height. The centre of the button could
        // fall beyond its text when a layout stretches it, and the click would then do nothing.
        QRadioButton *button = radio(radioName);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    // Fills the width first, then the height. Ctrl+A selects the old number so that the typed
    // digits replace it, and Tab leaves the box, which ends the editing and settles a number that
    // is still below the minimum.
    void typeSize(int width, int height) const
    {
        for (const auto &[name, value] : {std::pair<const char *, int>{"spnWidth", width}, {"spnHeight", height}}) {
            QSpinBox *box = spin(name);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QString::number(value));
            QTest::keyClick(box, Qt::Key_Tab);
        }
    }

    // Reads the size through the page's getters, so it checks what the page reports and not the
    // text in the boxes.
    QSize canvas() const { return QSize(page->originalWidth(), page->originalHeight()); }

    // Every control's state, to show that something changed nothing else.
    QStringList state() const
    {
        // The language is left out on purpose of use: a test can change it and still expect an
        // equal list. Flags are written as 1 or 0, so a checked and enabled button gives
        // "rb_portrait 1 1", a form that the edit mode test edits by text.
        QStringList result;
        for (QRadioButton *button : page->findChildren<QRadioButton *>())
            result << QStringLiteral("%1 %2 %3").arg(button->objectName()).arg(button->isChecked()).arg(button->isEnabled());
        for (QLabel *label : page->findChildren<QLabel *>())
            result << QStringLiteral("%1 %2 %3").arg(label->objectName()).arg(label->isVisibleTo(page.get())).arg(label->text());
        result << QStringLiteral("canvas %1x%2").arg(page->originalWidth()).arg(page->originalHeight());
        return result;
    }

    std::unique_ptr<PanelSelectionPage> page;
};

} // namespace

// Qt Test runs the slots in the order of their declaration and calls a slot once for each row of
// its _data partner. Each test builds its own PageUnderTest, so no state passes from one to the
// next.
class TestPanelSelectionPage : public QObject
{
    Q_OBJECT

private slots:
    void aFreshPageHasNoLanguageVirtualPanelsRightToLeftAndUnlocked();
    void enteringThePageAsksForTheLanguageFirst();
    void languageSetsItsDefaults_data();
    void languageSetsItsDefaults();
    void japaneseOnAFreshPageTellsTheMovementOnceAndKeepsTheCanvas();
    void languageChosenWithTheMouseSetsTheSameDefaults();
    void changingLanguageKeepsATypedCanvasOnlyWhileThePanelTypeStays_data();
    void changingLanguageKeepsATypedCanvasOnlyWhileThePanelTypeStays();
    void yesWhileLandscapeGivesPortraitAndThePortraitCanvas();
    void orientationClicksOverwriteTheCanvas_data();
    void orientationClicksOverwriteTheCanvas();
    void setLanguageChoosesTheTableEntry_data();
    void setLanguageChoosesTheTableEntry();
    void setOrientationOutsideTheCodesChangesNothing_data();
    void setOrientationOutsideTheCodesChangesNothing();
    void settersAndGettersAgree();
    void spinBoxesClampTheCanvasSize();
    void aSizeTypedPastItsRangeIsTakenAtTheLimitAndSaidSo_data();
    void aSizeTypedPastItsRangeIsTakenAtTheLimitAndSaidSo();
    void digitsTypedAfterTheBoxWasLeftAddToTheNumberShown();
    void editModeLanguageAndOrientationChangeNothingElse();
    void editModeYesTakesUnlockedAwayAndNothingElse();
    void formHasTheFieldsTheWizardReads();
    void helpButtonsOpenTheirHelp_data();
    void helpButtonsOpenTheirHelp();
};

void TestPanelSelectionPage::aFreshPageHasNoLanguageVirtualPanelsRightToLeftAndUnlocked()
{
    // Without initializePage() these are the values from construction alone, before the wizard has
    // entered the page.
    PageUnderTest t(false);
    QCOMPARE(t.page->language(), QString());
    QVERIFY(t.page->isVirtualPanels());
    QVERIFY(t.page->isRightToLeft());
    QCOMPARE(t.page->orientation(), int(Unlocked));
    QCOMPARE(t.canvas(), QSize(800, 1280));
    // No button is checked although the getters above already give answers, so the initial values
    // must not be read off the radio buttons.
    for (QRadioButton *button : t.page->findChildren<QRadioButton *>())
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    QVERIFY(!t.shown("lblRecoUserPanels"));
    QVERIFY(!t.shown("lblRecoVirtualPanels"));
    QCOMPARE(t.page->title(), QStringLiteral("Create a New Book"));
    QCOMPARE(t.page->subTitle(), QStringLiteral("Panel Selection"));
}

void TestPanelSelectionPage::enteringThePageAsksForTheLanguageFirst()
{
    PageUnderTest t;
    // Entry 0 is the prompt and not a language. While it is selected the page does not validate
    // and its three lower sections stay disabled.
    QCOMPARE(t.combo()->currentIndex(), 0);
    QCOMPARE(t.combo()->currentText(), QStringLiteral("Please select language of the book"));
    QVERIFY(!t.page->validatePage());
    for (const char *section : {"panelTypeContainer", "orientationContainer", "writingModeContainer"})
        QVERIFY2(!t.enabled(section), section);
    QVERIFY(t.enabled("cbLang"));
    // Only the opening of the list markup is compared, so the wording of the message can change
    // without breaking this test.
    QVERIFY(t.child<QLabel>("lblStatus")->text().startsWith("<ul><li>"));

    // Any real language lifts the block: the message is emptied and the sections open together.
    t.typeLanguage("German");
    QVERIFY(t.page->validatePage());
    QCOMPARE(t.child<QLabel>("lblStatus")->text(), QString());
    for (const char *section : {"panelTypeContainer", "orientationContainer", "writingModeContainer"})
        QVERIFY2(t.enabled(section), section);
}

void TestPanelSelectionPage::languageSetsItsDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("virtualPanels");
    // Japanese and Chinese are the two rows with right to left, Unlocked and virtual panels. The
    // other rows share the opposite defaults, and Welsh adds a code that carries a region.
    QTest::newRow("Japanese") << "Japanese" << "ja" << true << int(Unlocked) << true;
    QTest::newRow("Chinese") << "Chinese" << "zh" << true << int(Unlocked) << true;
    QTest::newRow("English") << "English" << "en" << false << int(Portrait) << false;
    QTest::newRow("Russian") << "Russian" << "ru" << false << int(Portrait) << false;
    QTest::newRow("Welsh") << "Welsh" << "cy-GB" << false << int(Portrait) << false;
}

void TestPanelSelectionPage::languageSetsItsDefaults()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(bool, rightToLeft);
    QFETCH(int, orientation);
    QFETCH(bool, virtualPanels);
    PageUnderTest t;
    // The spy is made after the page was entered, so it counts only what the choice of language
    // sends.
    QSignalSpy complete(t.page.get(), &QWizardPage::completeChanged);
    t.typeLanguage(name);

    QCOMPARE(t.page->language(), code);
    QCOMPARE(t.page->isRightToLeft(), rightToLeft);
    QCOMPARE(t.radio("rb_rl")->isChecked(), rightToLeft);
    QCOMPARE(t.radio("rb_lr")->isChecked(), !rightToLeft);
    QCOMPARE(t.page->orientation(), orientation);
    QCOMPARE(t.page->isVirtualPanels(), virtualPanels);
    QCOMPARE(t.radio("rb_virtualPanel")->isChecked(), virtualPanels);
    QCOMPARE(t.radio("rb_userPanel")->isChecked(), !virtualPanels);
    // Unlocked is offered only with virtual panels.
    QCOMPARE(t.radio("rb_unlocked")->isEnabled(), virtualPanels);
    QCOMPARE(t.shown("lblRecoVirtualPanels"), virtualPanels);
    QCOMPARE(t.shown("lblRecoUserPanels"), !virtualPanels);
    QCOMPARE(t.canvas(), QSize(800, 1280));
    // The count is a lower bound because the typed letters can select more than one entry on the
    // way to the full name.
    QVERIFY(complete.count() >= 1);
}

void TestPanelSelectionPage::japaneseOnAFreshPageTellsTheMovementOnceAndKeepsTheCanvas()
{
    PageUnderTest t;
    QSignalSpy movement(t.page.get(), &PanelSelectionPage::panelMovementUpdated);
    t.typeLanguage("Japanese");
    // Choosing the language sets direction, panel type and orientation in one go, yet the movement
    // may be announced only once. The spy would show any repeated emission as a higher count.
    QCOMPARE(movement.count(), 1);
    QCOMPARE(movement.at(0).at(0).toInt(), 0);
    QVERIFY(t.radio("rb_unlocked")->isChecked());
    QVERIFY(t.radio("rb_unlocked")->isEnabled());
    QCOMPARE(t.canvas(), QSize(800, 1280));
}

void TestPanelSelectionPage::languageChosenWithTheMouseSetsTheSameDefaults()
{
    PageUnderTest t;
    t.clickLanguage("Chinese");
    QCOMPARE(t.page->language(), QStringLiteral("zh"));
    QVERIFY(t.radio("rb_rl")->isChecked());
    QVERIFY(t.radio("rb_virtualPanel")->isChecked());
    // The second choice starts from a page already set up for Chinese, so direction, panel type
    // and orientation all have to flip, not just be filled in for the first time.
    t.clickLanguage("Icelandic");
    QCOMPARE(t.page->language(), QStringLiteral("is"));
    QVERIFY(t.radio("rb_lr")->isChecked());
    QVERIFY(t.radio("rb_userPanel")->isChecked());
    QVERIFY(t.radio("rb_portrait")->isChecked());
}

void TestPanelSelectionPage::changingLanguageKeepsATypedCanvasOnlyWhileThePanelTypeStays_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QSize>("canvas");
    // The first two rows stay within one panel type, virtual for Japanese and Chinese, user panels
    // for English and German, so 1000x900 survives. The last two cross from one type to the other
    // and fall back to 800x1280.
    QTest::newRow("Japanese to Chinese") << "Japanese" << "Chinese" << QSize(1000, 900);
    QTest::newRow("English to German") << "English" << "German" << QSize(1000, 900);
    QTest::newRow("Japanese to English") << "Japanese" << "English" << QSize(800, 1280);
    QTest::newRow("French to Chinese") << "French" << "Chinese" << QSize(800, 1280);
}

void TestPanelSelectionPage::changingLanguageKeepsATypedCanvasOnlyWhileThePanelTypeStays()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QSize, canvas);
    PageUnderTest t;
    t.typeLanguage(first);
    t.typeSize(1000, 900);
    // Makes sure the typed size was taken, since otherwise a row that expects 800x1280 could pass
    // without any reset having happened.
    QCOMPARE(t.canvas(), QSize(1000, 900));
    // The mouse goes straight to the second language. Typed letters can select entries in between,
    // and one with the other panel type would reset the canvas and spoil the rows that expect it
    // to stay.
    t.clickLanguage(second);
    QCOMPARE(t.canvas(), canvas);
}

void TestPanelSelectionPage::yesWhileLandscapeGivesPortraitAndThePortraitCanvas()
{
    PageUnderTest t;
    t.typeLanguage("Japanese");
    t.click("rb_landscape");
    QCOMPARE(t.page->orientation(), int(Landscape));
    QCOMPARE(t.canvas(), QSize(1280, 800));
    // This is the "Yes" button. It must turn Landscape into Portrait, and the canvas goes with it
    // from 1280x800 to 800x1280.
    t.click("rb_userPanel");
    QVERIFY(!t.page->isVirtualPanels());
    QCOMPARE(t.page->orientation(), int(Portrait));
    QVERIFY(!t.radio("rb_unlocked")->isEnabled());
    QCOMPARE(t.canvas(), QSize(800, 1280));
    // "No" offers Unlocked again and takes it.
    t.click("rb_virtualPanel");
    QVERIFY(t.radio("rb_unlocked")->isEnabled());
    QCOMPARE(t.page->orientation(), int(Unlocked));
}

void TestPanelSelectionPage::orientationClicksOverwriteTheCanvas_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QSize>("canvas");
    QTest::newRow("Landscape") << "rb_landscape" << QSize(1280, 800);
    QTest::newRow("Portrait") << "rb_portrait" << QSize(800, 1280);
    // Chinese already has Unlocked checked, so this row clicks a button that is on. The typed size
    // must be overwritten even though the orientation does not change.
    QTest::newRow("Unlocked") << "rb_unlocked" << QSize(800, 1280);
}

void TestPanelSelectionPage::orientationClicksOverwriteTheCanvas()
{
    QFETCH(QString, button);
    QFETCH(QSize, canvas);
    PageUnderTest t;
    // Unlocked can be clicked only with virtual panels, which Chinese brings as its default.
    t.typeLanguage("Chinese");
    t.typeSize(1111, 777);
    t.click(qPrintable(button));
    QVERIFY(t.radio(qPrintable(button))->isChecked());
    QCOMPARE(t.canvas(), canvas);
}

void TestPanelSelectionPage::setLanguageChoosesTheTableEntry_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    // The rows cover a lookup that ignores case, accepts a region the table lacks (ja-JP gives ja)
    // and accepts a missing one (cy gives cy-GB). With an unknown language the region does not
    // help: xx-JP gives English, not Japanese.
    QTest::newRow("ja") << "ja" << "Japanese" << "ja";
    QTest::newRow("JA in capitals") << "JA" << "Japanese" << "ja";
    QTest::newRow("zh") << "zh" << "Chinese" << "zh";
    QTest::newRow("cy-gb in small letters") << "cy-gb" << "Welsh" << "cy-GB";
    QTest::newRow("frr") << "frr" << "Northern Frisian" << "frr";
    QTest::newRow("ja-JP with its region") << "ja-JP" << "Japanese" << "ja";
    QTest::newRow("pt_BR with its region") << "pt_BR" << "Portugese" << "pt";
    QTest::newRow("cy without its region") << "cy" << "Welsh" << "cy-GB";
    QTest::newRow("unknown code") << "xx" << "English" << "en";
    QTest::newRow("unknown code with a region") << "xx-JP" << "English" << "en";
    QTest::newRow("empty text") << "" << "English" << "en";
}

void TestPanelSelectionPage::setLanguageChoosesTheTableEntry()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, language);
    PageUnderTest t;
    t.page->setLanguage(code);
    QCOMPARE(t.combo()->currentText(), name);
    QCOMPARE(t.page->language(), language);
    // The defaults compare the table's code, so capitals still give right to left.
    QCOMPARE(t.page->isRightToLeft(), language == "ja" || language == "zh");
}

void TestPanelSelectionPage::setOrientationOutsideTheCodesChangesNothing_data()
{
    QTest::addColumn<int>("code");
    // 3 and -1 are the nearest values on either side of the valid codes 0 to 2.
    QTest::newRow("3") << 3;
    QTest::newRow("-1") << -1;
}

void TestPanelSelectionPage::setOrientationOutsideTheCodesChangesNothing()
{
    QFETCH(int, code);
    PageUnderTest t;
    t.typeLanguage("Japanese");
    // Landscape differs from the Unlocked that Japanese sets, so a bad code that fell back to the
    // language's default would show up in the comparison.
    t.page->setOrientation(Landscape);
    const QStringList before = t.state();
    t.page->setOrientation(code);
    QCOMPARE(t.state(), before);
    QCOMPARE(t.page->orientation(), int(Landscape));
}

void TestPanelSelectionPage::settersAndGettersAgree()
{
    PageUnderTest t;
    // German would give user panels, left to right and Portrait, and the setters then override
    // each of these. Their order matters: virtual panels come before Unlocked, which depends on
    // them, and the size comes last because changes of panel type and orientation can rewrite the
    // canvas.
    t.page->setLanguage("de");
    t.page->setVirtualPanels(true);
    t.page->setRightToLeft(true);
    t.page->setOrientation(Unlocked);
    t.page->setOriginalWidth(640);
    t.page->setOriginalHeight(960);
    QCOMPARE(t.page->language(), QStringLiteral("de"));
    QVERIFY(t.page->isVirtualPanels());
    QVERIFY(t.page->isRightToLeft());
    QCOMPARE(t.page->orientation(), int(Unlocked));
    QCOMPARE(t.canvas(), QSize(640, 960));
    t.page->setVirtualPanels(false);
    t.page->setRightToLeft(false);
    QVERIFY(!t.page->isVirtualPanels());
    QVERIFY(!t.page->isRightToLeft());
    t.page->setResolutionDisabled(true);
    QVERIFY(!t.enabled("origResWidget"));
    t.page->setResolutionDisabled(false);
    QVERIFY(t.enabled("origResWidget"));
}

void TestPanelSelectionPage::spinBoxesClampTheCanvasSize()
{
    PageUnderTest t;
    t.typeLanguage("English");
    // Both limits are crossed at once: 5000 comes back as 1280 and 10 as 400.
    t.page->setOriginalWidth(5000);
    t.page->setOriginalHeight(10);
    QCOMPARE(t.canvas(), QSize(1280, 400));
    QCOMPARE(t.spin("spnWidth")->suffix(), QStringLiteral("px"));
}

void TestPanelSelectionPage::aSizeTypedPastItsRangeIsTakenAtTheLimitAndSaidSo_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    // What the box shows once the last digit is typed, and its value after Tab.
    QTest::addColumn<QString>("shownAtOnce");
    QTest::addColumn<int>("taken");
    QTest::newRow("height 2400") << "spnHeight" << "2400" << "1280px" << 1280;
    QTest::newRow("width 1600") << "spnWidth" << "1600" << "1280px" << 1280;
    QTest::newRow("width 12800") << "spnWidth" << "12800" << "1280px" << 1280;
    // Too small a number stays as typed, since more digits could still follow, and is raised to
    // 400 only on Tab. Too large a number is cut to 1280 at once.
    QTest::newRow("height 250") << "spnHeight" << "250" << "250px" << 400;
    QTest::newRow("width 1281") << "spnWidth" << "1281" << "1280px" << 1280;
    // Digits typed on after the box took its limit: the note names what the author typed.
    QTest::newRow("width 20000") << "spnWidth" << "20000" << "1280px" << 1280;
    QTest::newRow("height 99999") << "spnHeight" << "99999" << "1280px" << 1280;
    QTest::newRow("width 1280, in range") << "spnWidth" << "1280" << "1280px" << 1280;
    QTest::newRow("height 900, in range") << "spnHeight" << "900" << "900px" << 900;
}

void TestPanelSelectionPage::aSizeTypedPastItsRangeIsTakenAtTheLimitAndSaidSo()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shownAtOnce);
    QFETCH(int, taken);
    PageUnderTest t;
    t.typeLanguage("English");
    QSpinBox *spin = t.spin(qPrintable(box));
    // The tool tip has to name both limits before anything is typed.
    QVERIFY2(spin->toolTip().contains("400") && spin->toolTip().contains("1280"), qPrintable(spin->toolTip()));
    QLabel *note = t.child<QLabel>("lblCanvasLimit");
    QCOMPARE(note->text(), QString());
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, typed);
    QCOMPARE(spin->text(), shownAtOnce);
    QTest::keyClick(spin, Qt::Key_Tab);
    QCOMPARE(spin->value(), taken);
    QCOMPARE(spin->text(), QString::number(taken) + "px");
    // Rows in range have the same number typed and taken, and must leave the note empty. For 250
    // the note has to hold both "250 px" and "400 px" as well as the two limits.
    if (typed.toInt() == taken) {
        QCOMPARE(note->text(), QString());
    } else {
        QVERIFY2(note->isVisibleTo(t.page.get()), "the note is hidden");
        QVERIFY2(note->text().contains(typed + " px") && note->text().contains(QString::number(taken) + " px")
                     && note->text().contains("400") && note->text().contains("1280"),
                 qPrintable(note->text()));
    }
}

// Once typing ended, the shown limit is the author's number: digits typed on at its end add to it.
void TestPanelSelectionPage::digitsTypedAfterTheBoxWasLeftAddToTheNumberShown()
{
    PageUnderTest t;
    t.typeLanguage("English");
    QSpinBox *spin = t.spin("spnWidth");
    QLabel *note = t.child<QLabel>("lblCanvasLimit");
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    // Typing 2000 and leaving the box settles it at 1280 while the note still names 2000.
    QTest::keyClicks(spin, "2000");
    QTest::keyClick(spin, Qt::Key_Tab);
    QCOMPARE(spin->value(), 1280);
    QVERIFY2(note->text().contains("2000 px"), qPrintable(note->text()));

    spin->setFocus();
    // The cursor just before the unit: the box keeps it out of the unit.
    QTest::keyClick(spin, Qt::Key_End);
    QTest::keyClick(spin, Qt::Key_Left);
    // The 5 lands behind the shown 1280 and makes 12805, which is again cut to 1280. Had the
    // earlier 2000 been carried on, the note would name 20005 instead.
    QTest::keyClick(spin, Qt::Key_5);
    QCOMPARE(spin->text(), QStringLiteral("1280px"));
    QVERIFY2(note->text().contains("12805 px became 1280 px"), qPrintable(note->text()));
    QTest::keyClick(spin, Qt::Key_Tab);
    QCOMPARE(spin->value(), 1280);
}

void TestPanelSelectionPage::editModeLanguageAndOrientationChangeNothingElse()
{
    PageUnderTest t(false);
    // Edit mode is switched on before the values are set, so the setters below act as they do for
    // an existing book and the size of 1000x900 is not replaced by a default.
    t.page->setEditMode(true);
    t.page->setLanguage("en");
    t.page->setVirtualPanels(false);
    t.page->setOrientation(Portrait);
    t.page->setRightToLeft(false);
    t.page->setOriginalWidth(1000);
    t.page->setOriginalHeight(900);
    QVERIFY(!t.enabled("panelTypeContainer"));
    QVERIFY(t.enabled("orientationContainer"));
    // The spies start after the setup, so the setters above do not add to their counts.
    QSignalSpy complete(t.page.get(), &QWizardPage::completeChanged);
    QSignalSpy movement(t.page.get(), &PanelSelectionPage::panelMovementUpdated);
    const QStringList before = t.state();

    t.typeLanguage("Japanese");
    // Outside edit mode Japanese would switch to right to left, Unlocked and virtual panels. Here
    // the list must be identical, which is possible because state() does not hold the language.
    QCOMPARE(t.state(), before);
    QCOMPARE(complete.count(), 1);
    QCOMPARE(movement.count(), 0);

    t.click("rb_landscape");
    QCOMPARE(t.page->orientation(), int(Landscape));
    QStringList expected = before;
    // Only the name and the checked flag are matched, so the enabled flag behind them stays as it
    // was. Every other entry, the canvas line included, must equal the earlier list.
    expected.replaceInStrings("rb_portrait 1", "rb_portrait 0").replaceInStrings("rb_landscape 0", "rb_landscape 1");
    QCOMPARE(t.state(), expected);
    // The same click outside edit mode would have set 1280x800.
    QCOMPARE(t.canvas(), QSize(1000, 900));
    // Edit mode is never left.
    t.page->setEditMode(false);
    QVERIFY(!t.enabled("panelTypeContainer"));
}

void TestPanelSelectionPage::editModeYesTakesUnlockedAwayAndNothingElse()
{
    PageUnderTest t(false);
    t.page->setEditMode(true);
    t.page->setVirtualPanels(true);
    t.page->setOrientation(Unlocked);
    t.page->setOriginalWidth(1000);
    t.page->setOriginalHeight(900);
    // Unlocked is not offered with user panels, so the orientation has to move to Portrait. The
    // canvas stays at 1000x900 and no recommendation label appears, unlike outside edit mode.
    t.page->setVirtualPanels(false);
    QVERIFY(!t.radio("rb_unlocked")->isEnabled());
    QCOMPARE(t.page->orientation(), int(Portrait));
    QCOMPARE(t.canvas(), QSize(1000, 900));
    QVERIFY(!t.shown("lblRecoUserPanels"));
}

void TestPanelSelectionPage::formHasTheFieldsTheWizardReads()
{
    PageUnderTest t(false);
    QCOMPARE(t.page->objectName(), QStringLiteral("PanelSelectionPage"));
    // The prompt at entry 0 and 33 languages, which makes 33 the last index. The checks by index
    // below also pin the order of the entries.
    QCOMPARE(t.combo()->count(), 34);
    QCOMPARE(t.combo()->itemText(8), QStringLiteral("Portugese"));
    QCOMPARE(t.combo()->itemText(33), QStringLiteral("Welsh"));
    QCOMPARE(t.combo()->maxVisibleItems(), 10);
    QVERIFY(t.combo()->minimumWidth() >= 220);
    QCOMPARE(t.radio("rb_userPanel")->text(), QStringLiteral("Yes"));
    QCOMPARE(t.radio("rb_virtualPanel")->text(), QStringLiteral("No"));
    for (const char *name : {"btnLanguageSelectionHelp", "btn_userPanelHelp", "btnOrientationHelp", "btnPageTurnHelp",
                             "btnCanvasSizeHelp"}) {
        auto *button = t.child<QPushButton>(name);
        QCOMPARE(button->text(), QStringLiteral("?"));
        QVERIFY(button->maximumWidth() <= 24 && button->maximumHeight() <= 24);
    }
    QCOMPARE(t.child<QPushButton>("btn_userPanelHelp")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(t.child<QLabel>("lblStatus")->styleSheet(), QStringLiteral("color:red"));
    QCOMPARE(t.spin("spnWidth")->minimum(), 400);
    QCOMPARE(t.spin("spnHeight")->maximum(), 1280);
}

namespace {

// What a help page shows as text, without running its scripts.
QString textOfPage(const QString &html)
{
    // A bare page with scripts and images off gives the text of the file alone. setHtml() parses
    // the markup at once, so the text can be read straight after it, and simplified() evens out
    // white space for the comparison.
    QWebPage page;
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    page.mainFrame()->setHtml(html);
    return page.mainFrame()->toPlainText().simplified();
}

} // namespace

void TestPanelSelectionPage::helpButtonsOpenTheirHelp_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");
    // Each row fills either page or text. Short helps are checked for a phrase, while helps kept
    // in a file are compared with that file's whole text.
    QTest::newRow("language") << "Japanese" << "btnLanguageSelectionHelp" << QSize(400, 100) << true << ""
                              << "Panelora will use language of your book to recommend various book settings";
    QTest::newRow("page turn") << "Japanese" << "btnPageTurnHelp" << QSize(400, 110) << true << ""
                               << "For page turn direction, select Left-to-Right or Right-to-Left";
    QTest::newRow("canvas size") << "English" << "btnCanvasSizeHelp" << QSize(500, 140) << true << ""
                                 << "The maximum value permitted for either setting is 1280 px.";
    QTest::newRow("panel view") << "English" << "btn_userPanelHelp" << QSize(940, 650) << false
                                << "panel_selection.html" << "";
    // The same button opens different pages: English brings user panels and Chinese virtual ones,
    // and the help has to follow the panel type.
    QTest::newRow("orientation, user panels")
        << "English" << "btnOrientationHelp" << QSize(640, 410) << false << "orientation_userpanels.html" << "";
    QTest::newRow("orientation, virtual panels")
        << "Chinese" << "btnOrientationHelp" << QSize(900, 660) << false << "orientation_virtualpanels.html" << "";
}

void TestPanelSelectionPage::helpButtonsOpenTheirHelp()
{
    QFETCH(QString, language);
    QFETCH(QString, button);
    QFETCH(QSize, size);
    QFETCH(bool, fixed);
    QFETCH(QString, page);
    QFETCH(QString, text);
    PageUnderTest t;
    t.typeLanguage(language);

    // Starts as the page and not as null, so the later comparison with null passes only if the
    // handler ran and found a dialog without a parent.
    QWidget *parentOfDialog = t.page.get();
    QSize minimum;
    QSize maximum;
    QString shown;
    PxTest::ModalAnswerer answerer;
    // The handler is queued before the click because the dialog is modal and has to be answered
    // while it is open. Returning false until the document is complete keeps half-loaded text from
    // being read.
    answerer.queue([&](QWidget *dialog) {
        auto *help = qobject_cast<HelpDialog *>(dialog);
        // The page's scripts load before its body is parsed: look once it is complete.
        if (!help || help->webView()->page()->mainFrame()->evaluateJavaScript("document.readyState").toString() != "complete")
            return false;
        // Everything is copied out before reject(), so the checks below do not touch the dialog
        // after it was closed.
        parentOfDialog = help->parentWidget();
        minimum = help->minimumSize();
        maximum = help->maximumSize();
        shown = help->webView()->page()->mainFrame()->toPlainText().simplified();
        help->reject();
        return true;
    });
    QTest::mouseClick(t.child<QPushButton>(qPrintable(button)), Qt::LeftButton);

    QCOMPARE(answerer.titles(), QStringList{"Panelora"});
    QCOMPARE(parentOfDialog, nullptr);
    QCOMPARE(minimum, size);
    // A dialog of fixed size has the same maximum as minimum. The others only have a lower bound
    // and can be enlarged.
    QCOMPARE(maximum == size, fixed);
    if (page.isEmpty()) {
        QVERIFY2(shown.contains(text), qPrintable("shown: [" + shown + "]"));
    } else {
        const QString html = QFileUtils::readTextFile(QFileUtils::helpPath() + page);
        // Without this check and the next one, an unreadable file and a blank dialog would both
        // give empty text and compare as equal.
        QVERIFY2(!html.isEmpty(), qPrintable(QFileUtils::helpPath() + page));
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown, textOfPage(html));
    }
    // No modal dialog may be left open, as it would block the input of the tests that follow.
    QVERIFY(!QApplication::activeModalWidget());
}

// Supplies main() with an application object for the widgets. The moc file is included below it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestPanelSelectionPage)
#include "tst_panelselectionpage.moc"
