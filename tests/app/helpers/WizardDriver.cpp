/*
 * Finds the wizard's widgets by object name and sends them mouse and key events, so that the
 * wizard's own handlers run. fill expects the wizard on its first page and chains the other
 * methods: language and radio buttons, Next, then the fields of the second page. A name that is
 * not found ends the whole test program in child().
 */
#include "WizardDriver.h"

#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

void WizardDriver::chooseLanguage(const QString &name) const
{
    auto *combo = child<QComboBox>(QStringLiteral("cbLang"));
    combo->setFocus();
    // A pause first: letters typed in quick succession add up to one search.
    combo->view()->keyboardSearch(QString());
    QTest::keyClicks(combo, name.toLower());
    // A failed comparison returns from this method alone; the caller goes on, with the failure
    // recorded.
    QCOMPARE(combo->currentText(), name);
}

void WizardDriver::choosePrompt() const
{
    // Home goes to the first entry, so the prompt has to be the first in the list.
    auto *combo = child<QComboBox>(QStringLiteral("cbLang"));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
}

void WizardDriver::click(const QString &radioName) const
{
    // A radio button takes clicks on its indicator and text only.
    auto *radio = child<QRadioButton>(radioName);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

void WizardDriver::type(const QString &lineEditName, const QString &text) const
{
    auto *edit = child<QLineEdit>(lineEditName);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Typing nothing would leave the selected old text in place, so an empty text needs Delete.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

void WizardDriver::chooseCover(const QString &path) const
{
    // Only while the button runs: afterwards this answerer would accept any dialog.
    PxTest::ModalAnswerer files;
    // Queued before the click, which does not return until the modal dialog has closed.
    files.queueFileName(path);
    QTest::mouseClick(child<QPushButton>(QStringLiteral("btnCoverImage")), Qt::LeftButton);
}

void WizardDriver::chooseVerticalMovement() const
{
    auto *advanced = child<QPushButton>(QStringLiteral("btnAdvanced"));
    auto *tabs = child<QTabWidget>(QStringLiteral("advancedContainer"));
    // Pressed just while the tabs are hidden, so a second call leaves them open.
    if (!tabs->isVisible())
        QTest::mouseClick(advanced, Qt::LeftButton);
    QTabBar *bar = tabs->tabBar();
    // The tab is found by its page's object name, which does not depend on tab order or translated
    // titles.
    int index = 0;
    while (index < tabs->count() && tabs->widget(index)->objectName() != QLatin1String("virtualPage"))
        ++index;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    click(QStringLiteral("rb_vertical"));
}

void WizardDriver::press(QWizard::WizardButton which) const
{
    QTest::mouseClick(button(which), Qt::LeftButton);
}

QString WizardDriver::cancel(const QString &answer) const
{
    PxTest::ModalAnswerer question;
    question.queueButton(answer);
    press(QWizard::CancelButton);
    // Empty when no question came up.
    return question.texts().value(0);
}

void WizardDriver::fill(const NewBookChoice &choice) const
{
    chooseLanguage(choice.language);
    for (const QString &radio : choice.firstPageClicks)
        click(radio);
    press(QWizard::NextButton);
    type(QStringLiteral("txtTitle"), choice.title);
    type(QStringLiteral("txtAuthor"), choice.author);
    type(QStringLiteral("txtPublisher"), choice.publisher);
    if (!choice.cover.isEmpty())
        chooseCover(choice.cover);
    // Typed after the title, so that it replaces the folder the title made.
    if (!choice.folder.isEmpty())
        type(QStringLiteral("txtFolder"), choice.folder);
    if (choice.verticalMovement)
        chooseVerticalMovement();
}
