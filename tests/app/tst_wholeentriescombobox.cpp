// The fixed-choice box that shows its entries whole: at the least width a layout gives it, and
// after it is refilled with another language's longer entries.

#include "tests/support/ShownTexts.h"

#include "app/dialogs/WholeEntriesComboBox.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QtTest>

namespace {

QIcon swatch()
{
    // A 16 by 16 pixmap gives the icon rows an icon that really takes up width beside the text.
    QPixmap pixmap(16, 16);
    // A new QPixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::darkCyan);
    return QIcon(pixmap);
}

// A window that gives the box no more room than its layout must.
struct Squeezed
{
    QWidget window;
    // Created without a parent; adding it to the layout in the constructor makes it a child of
    // window, whose destructor then deletes it.
    WholeEntriesComboBox *box = new WholeEntriesComboBox;

    Squeezed()
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(box);
    }

    // Fill the box before calling this, since the least width is taken from what the box holds at
    // that moment. A failed check returns from show() and is recorded against the running test.
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With a layout installed, the window's minimumSizeHint() is the least size the layout
        // accepts. The resize may take effect later, so the next line polls for it.
        window.resize(window.minimumSizeHint());
        QTRY_COMPARE(window.size(), window.minimumSizeHint());
    }
};

} // namespace

// The first two tests put the box in a Squeezed window, bring it to its least size and let
// ShownTexts::cut() list the texts that do not fit. The third compares size hints alone and shows
// no window.
class TestWholeEntriesComboBox : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryShowsWholeAtTheLeastWidth_data();
    void everyEntryShowsWholeAtTheLeastWidth();
    void longerEntriesOfAnotherLanguageWidenTheBox();
    void anEditableBoxIsSizedByItsTypedValue();
};

// Each row is a list of entries, whether they carry an icon, and the policy by which the box sizes
// itself. The values of a row must follow the order of the columns.
void TestWholeEntriesComboBox::everyEntryShowsWholeAtTheLeastWidth_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("icons");
    QTest::addColumn<QComboBox::SizeAdjustPolicy>("policy");

    const QStringList languages = {QStringLiteral("Please select language of the book"), QStringLiteral("English"),
                                   QStringLiteral("Шотландский гэльский"), QStringLiteral("Bokmål Norwegian")};
    const QStringList pairings = {QStringLiteral("Standardseite"), QStringLiteral("Gegenüberliegende Seite links"),
                                  QStringLiteral("Gegenüberliegende Seite rechts"),
                                  QStringLiteral("Соседняя страница справа")};
    QTest::newRow("languages") << languages << false << QComboBox::AdjustToContents;
    QTest::newRow("pairings") << pairings << false << QComboBox::AdjustToContents;
    QTest::newRow("pairings sized on first show") << pairings << false << QComboBox::AdjustToContentsOnFirstShow;
    QTest::newRow("entries with icons") << languages << true << QComboBox::AdjustToContents;
    QTest::newRow("wide glyphs") << QStringList{QStringLiteral("苏格兰盖尔语"), QStringLiteral("請選擇書的語言")} << false
                                 << QComboBox::AdjustToContents;
}

void TestWholeEntriesComboBox::everyEntryShowsWholeAtTheLeastWidth()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, icons);
    QFETCH(QComboBox::SizeAdjustPolicy, policy);

    Squeezed squeezed;
    // The policy is set before the entries and the first show, so the row sized on first show goes
    // through that moment with its full list.
    squeezed.box->setSizeAdjustPolicy(policy);
    for (const QString &entry : entries) {
        if (icons)
            squeezed.box->addItem(swatch(), entry);
        else
            squeezed.box->addItem(entry);
    }
    squeezed.show();

    // The check measures every entry as the style draws the chosen one.
    const QStringList cut = ShownTexts::cut(&squeezed.window);
    // On failure the message lists each cut text on a line of its own.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    const QFontMetrics metrics = squeezed.box->fontMetrics();
    // Strictly wider, because the box also needs room for its frame and arrow beside the bare
    // text.
    for (const QString &entry : entries)
        QVERIFY(squeezed.box->width() > metrics.horizontalAdvance(entry));
}

void TestWholeEntriesComboBox::longerEntriesOfAnotherLanguageWidenTheBox()
{
    Squeezed squeezed;
    squeezed.box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    squeezed.box->addItems({QStringLiteral("Default Page"), QStringLiteral("Facing Page Left")});
    squeezed.show();
    // The width at the least size for the English entries is what the German ones must exceed.
    const int english = squeezed.box->width();

    squeezed.box->clear();
    squeezed.box->addItems({QStringLiteral("Standardseite"), QStringLiteral("Gegenüberliegende Seite links")});
    // After a refill the first entry is the current one; the longer second entry is chosen so that
    // it is the one on show.
    squeezed.box->setCurrentIndex(1);
    // The layout answers a changed size hint through posted events, so the wider box is waited
    // for.
    QTRY_VERIFY(squeezed.box->width() > english);
    // The window is squeezed again to its new least size, so the check for cut texts does not
    // profit from spare room.
    squeezed.window.resize(squeezed.window.minimumSizeHint());
    QTRY_COMPARE(squeezed.window.size(), squeezed.window.minimumSizeHint());
    const QStringList cut = ShownTexts::cut(&squeezed.window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// An editable box must report the same hints as a plain QComboBox with the same policy and
// entries. The long second entry would make a difference show if the whole-entry sizing applied
// here too.
void TestWholeEntriesComboBox::anEditableBoxIsSizedByItsTypedValue()
{
    const QStringList entries = {QStringLiteral("8"), QStringLiteral("Gegenüberliegende Seite rechts")};
    WholeEntriesComboBox whole;
    QComboBox plain;
    // The cast gives both list elements one pointer type, without which the braced list could not
    // be deduced.
    for (QComboBox *box : {static_cast<QComboBox *>(&whole), &plain}) {
        box->setEditable(true);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box->addItems(entries);
    }
    QCOMPARE(whole.sizeHint(), plain.sizeHint());
    QCOMPARE(whole.minimumSizeHint(), plain.minimumSizeHint());
}

QTEST_MAIN(TestWholeEntriesComboBox)
#include "tst_wholeentriescombobox.moc"
