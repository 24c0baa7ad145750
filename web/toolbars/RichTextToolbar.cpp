/*
 * Turns the controls of a formatting bar into small edit records for a bridge, and shows the
 * values the bridge reports. A user's change runs actionHandler, which packs the control's value
 * into a map and emits updateModel; reports come back through updateView, which sets the same
 * controls. Because setting a control fires the same signals as a user's change, the map form of
 * updateView blocks the bar's own signals meanwhile. Images take a longer way: getImagePath checks
 * the chosen file and copies it into the book before its address is sent. setBridge has to be
 * called before records can reach a bridge.
 */
#include "RichTextToolbar.h"

#include "FontSizeController.h"

#include "book/BookPath.h"
#include "book/FixedLayoutBook.h"
#include "book/ImageUtils.h"
#include "book/QFileUtils.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"
#include "platform/image/IconCache.h"
#include "platform/image/ImageBound.h"
#include "web/bridges/RichtextBridge.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QUrl>

namespace {

PX_LOGGER("RichTextToolbar")

QAction *iconAction(const QString &icon, QObject *parent)
{
    return new QAction(Vellor::IconCache::icon(icon), QString(), parent);
}

QAction *toggle(const QString &icon, QObject *parent)
{
    QAction *action = iconAction(icon, parent);
    action->setCheckable(true);
    return action;
}

// The suffix and the two decimals are part of the box's text, so 1.5 is sent as "1.50em".
QDoubleSpinBox *emBox(double minimum, double maximum, double step, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setDecimals(2);
    box->setSuffix(QStringLiteral("em"));
    // The displayed text goes into the page's CSS, which only reads a decimal point.
    box->setLocale(QLocale::c());
    return box;
}

// Gives spellings that differ only in case one form, so "ARIAL" and "arial" both become "Arial";
// later words go to lower case too, as in "Times new roman".
QString capitalised(const QString &name)
{
    return name.left(1).toUpper() + name.mid(1).toLower();
}

} // namespace

RichTextToolbar::RichTextToolbar(QWidget *parent)
    : QToolBar(parent)
    , m_fontFamily(new QComboBox(this))
    , m_fontSize(new FontSizeController(this))
    , m_bold(toggle(QStringLiteral(":/icon/icons/Format-text-bold.svg"), this))
    , m_italic(toggle(QStringLiteral(":/icon/icons/Format-text-italic.svg"), this))
    , m_underline(toggle(QStringLiteral(":/icon/icons/Format-text-underline.svg"), this))
    , m_fontColor(iconAction(QStringLiteral(":/icon/icons/text-color.svg"), this))
    , m_insertImage(iconAction(QStringLiteral(":/icon/icons/insert-image.svg"), this))
    , m_lineHeight(emBox(0, 10, 0.1, this))
    , m_letterSpacing(emBox(-10, 10, 0.01, this))
{
    setObjectName(QStringLiteral("RichTextToolbar"));
    m_fontFamily->setEditable(false);

    addSeparator();
    // The controller adds its own box and buttons, so its place among these calls decides where
    // they stand.
    m_fontSize->addToToolBar(this);
    addSeparator();
    addAction(m_bold);
    addAction(m_italic);
    addAction(m_underline);
    addSeparator();
    addAction(m_fontColor);
    addAction(m_insertImage);
    addSeparator();
    addWidget(m_fontFamily);
    addSeparator();
    addWidget(m_lineHeight);
    addWidget(m_letterSpacing);

    // Connected once the controls have their starting values, so building the bar sends no
    // records.
    connect(m_fontFamily, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { actionHandler(FontFamily); });
    connect(m_fontSize, &FontSizeController::fontSizeChanged, this, [this] { actionHandler(FontSize); });
    // toggled also fires when updateView calls setChecked, unlike the triggered signal used for
    // the image and colour actions.
    connect(m_bold, &QAction::toggled, this, [this] { actionHandler(FormatBold); });
    connect(m_italic, &QAction::toggled, this, [this] { actionHandler(FormatItalic); });
    connect(m_underline, &QAction::toggled, this, [this] { actionHandler(FormatUnderline); });
    connect(m_insertImage, &QAction::triggered, this, [this] { actionHandler(InsertImage); });
    connect(m_lineHeight, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this] { actionHandler(FormatLineHeight); });
    connect(m_letterSpacing, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this] { actionHandler(FormatLetterSpacing); });
    connect(m_fontColor, &QAction::triggered, this, &RichTextToolbar::fontColorChooser);

    retranslate();
    hide();
    visible = false;
    kind = ToolBarKind;
}

// Swaps the bridge; null leaves the bar without one, and its records then reach no bridge.
void RichTextToolbar::setBridge(RichtextBridge *bridge)
{
    if (m_bridge) {
        // This drops every connection from the old bridge's signals, including those made
        // elsewhere. The next line cuts the opposite direction, from the bar to the bridge.
        disconnect(m_bridge.data(), nullptr, nullptr, nullptr);
        disconnect(this, &RichTextToolbar::updateModel, m_bridge.data(), nullptr);
    }
    m_bridge = bridge;
    if (!m_bridge)
        return;
    connect(m_bridge.data(), &RichtextBridge::addFonts, this, &RichTextToolbar::addFonts);
    connect(m_bridge.data(), &RichtextBridge::emitConsoleLog, this, &RichTextToolbar::emitConsoleLog);
    connect(m_bridge.data(), QOverload<int, QVariant>::of(&RichtextBridge::updateView), this,
            QOverload<int, QVariant>::of(&RichTextToolbar::updateView));
    connect(m_bridge.data(), QOverload<QVariantMap>::of(&RichtextBridge::updateView), this,
            QOverload<QVariantMap>::of(&RichTextToolbar::updateView));
    connect(m_bridge.data(), &RichtextBridge::setEnabled, this, &QWidget::setEnabled);
    connect(this, &RichTextToolbar::updateModel, m_bridge.data(), &RichtextBridge::updateModel);
}

// Reads the value from the control itself, so the control must be up to date before the call. Bold
// switched on gives the map {"bold": true}. A map left empty, by an unknown action or an image not
// taken, sends nothing.
void RichTextToolbar::actionHandler(int action)
{
    QVariantMap map;
    switch (action) {
    case FontFamily:
        map.insert(QStringLiteral("fontfamily"), m_fontFamily->currentText());
        break;
    case FontSize:
        map.insert(QStringLiteral("fontsize"), m_fontSize->fontSize());
        break;
    case FormatBold:
        map.insert(QStringLiteral("bold"), m_bold->isChecked());
        break;
    case FormatItalic:
        map.insert(QStringLiteral("italic"), m_italic->isChecked());
        break;
    case FormatUnderline:
        map.insert(QStringLiteral("underline"), m_underline->isChecked());
        break;
    case FormatFontColor:
        // name() gives the "#rrggbb" form.
        map.insert(QStringLiteral("fontcolor"), m_currentColor.name());
        break;
    case FormatLineHeight:
        map.insert(QStringLiteral("lineheight"), m_lineHeight->text());
        break;
    case FormatLetterSpacing:
        map.insert(QStringLiteral("letterspacing"), m_letterSpacing->text());
        break;
    case InsertImage: {
        const QString path = getImagePath();
        if (path.isEmpty())
            break;
        map.insert(QStringLiteral("imagesrc"), QFileUtils::percentEncode(QUrl::fromLocalFile(path).toString()));
        const QImage image = ImageUtils::loadImage(path);
        // An image 640 wide gives "640px"; one that does not load gives "0px", and the record is
        // still sent.
        map.insert(QStringLiteral("width"), QString::number(image.isNull() ? 0 : image.width()) + QStringLiteral("px"));
        map.insert(QStringLiteral("height"), QString::number(image.isNull() ? 0 : image.height()) + QStringLiteral("px"));
        break;
    }
    default:
        break;
    }
    if (!map.isEmpty())
        emit updateModel(action, map);
}

void RichTextToolbar::fontColorChooser()
{
    const QColor color = QColorDialog::getColor(m_currentColor, this);
    // A cancelled dialog returns an invalid colour, and the current one is kept.
    if (!color.isValid())
        return;
    // Stored first, because actionHandler reads the colour from this member.
    m_currentColor = color;
    actionHandler(FormatFontColor);
}

// Returns the path of an image inside the book's scaled images folder, or an empty string when the
// dialog is cancelled or the image cannot be taken. The checks come before the copy, so a refused
// file leaves nothing in the book.
QString RichTextToolbar::getImagePath()
{
    const QString start = QFileUtils::dialogStartFolder(QSettings().value(QStringLiteral("images.directory")).toString());
    const QString path = QFileUtils::chosenPath(QFileDialog::getOpenFileName(
        this, tr("Insert Images"), start, tr("Image Files (*jpg *.jpeg *.png *.bmp)")));
    if (path.isEmpty())
        return QString();
    if (!m_book) {
        logger()->error(QStringLiteral("No open book to take the image %1").arg(path));
        return QString();
    }
    // No image past the bound is put into the book or its page. A file that names no size is
    // taken, and goes with zero sizes, as it never decodes.
    QString refusal;
    if (!Vellor::ImageBound::allowsFile(path, &refusal) && (!refusal.isEmpty() || !QFileInfo(path).isFile())) {
        logger()->error(QStringLiteral("The image %1 is not inserted: it is not within the image bound").arg(path));
        // The reason is empty here only when the path is not a regular file, so a general message
        // takes its place.
        emit m_book->emitConsoleMessage(refusal.isEmpty() ? Vellor::ImageBound::unreadable(path) : refusal);
        return QString();
    }
    const QString folder = m_book->scaledImagesDirectory();
    const QFileInfo chosen(path);
    // An image already in the folder is used as it stands; copying it would add a second file with
    // the same content.
    if (chosen.absolutePath() == QDir(folder).absolutePath())
        return path;
    // completeBaseName keeps inner dots: "map.old.png" splits into "map.old" and "png".
    const QString copy = QFileUtils::uniqueFilePath(folder, chosen.completeBaseName(), chosen.suffix());
    QString error;
    // The folder has to exist before the copy. If making it fails, no copy is tried and the logged
    // reason is empty.
    if (!m_book->makeBookFolder(folder) || !Vellor::Files::copyInside(m_book->packageRoot(), path, copy, &error)) {
        logger()->error(QStringLiteral("Could not copy %1 to %2: %3").arg(path, copy, error));
        // Each failure is logged, but the book's console hears only of a target outside the
        // package folder.
        if (!BookPath::isInside(m_book->packageRoot(), copy))
            emit m_book->emitConsoleMessage(BookPath::refusal(copy, m_book->packageRoot()));
        return QString();
    }
    return copy;
}

// Shows several values at once; each key is an action number written as text.
void RichTextToolbar::updateView(QVariantMap values)
{
    // The controls still signal and actionHandler still runs, but its updateModel is swallowed.
    // Without this the page's own values would go back to it as edits.
    const bool wasBlocked = blockSignals(true);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        updateView(it.key().toInt(), it.value());
    // Puts back the earlier state rather than false, so a caller's own block stays in force.
    blockSignals(wasBlocked);
}

void RichTextToolbar::updateView(int action, QVariant value)
{
    switch (action) {
    case FontFamily:
        // MatchFixedString ignores case, which the changed capitals of the list need. A font not
        // in the list gives -1 and leaves nothing selected.
        m_fontFamily->setCurrentIndex(m_fontFamily->findText(value.toString(), Qt::MatchFixedString));
        break;
    case FontSize:
        m_fontSize->setFontSize(value.toString());
        break;
    case FormatBold:
        m_bold->setChecked(value.toBool());
        break;
    case FormatItalic:
        m_italic->setChecked(value.toBool());
        break;
    case FormatUnderline:
        m_underline->setChecked(value.toBool());
        break;
    case FormatFontColor:
        // No control shows this colour; it is where the colour dialog opens next time.
        m_currentColor.setNamedColor(value.toString());
        break;
    case FormatLineHeight:
        // valueFromText takes the suffix off, so "1.5em" sets 1.5.
        m_lineHeight->setValue(m_lineHeight->valueFromText(value.toString()));
        break;
    case FormatLetterSpacing:
        m_letterSpacing->setValue(m_letterSpacing->valueFromText(value.toString()));
        break;
    default:
        break;
    }
}

// Replaces the whole list with the reported names, sorted.
void RichTextToolbar::addFonts(QVariantList list)
{
    m_fontFamily->clear();
    QStringList names;
    // The capitals are evened out first, since removeDuplicates compares case and would keep both
    // "arial" and "Arial".
    for (const QVariant &entry : list)
        names << capitalised(entry.toString());
    names.sort(Qt::CaseSensitive);
    names.removeDuplicates();
    m_fontFamily->addItems(names);
}

// The actions are made without a text, so their tool tips carry the wording; the font size
// controls translate their own.
void RichTextToolbar::retranslate()
{
    setWindowTitle(tr("Rich Text Toolbar"));
    m_fontFamily->setToolTip(tr("Font Family"));
    m_bold->setToolTip(tr("Toggle Bold"));
    m_italic->setToolTip(tr("Toggle Italic"));
    m_underline->setToolTip(tr("Toggle Underline"));
    m_fontColor->setToolTip(tr("Text Color"));
    m_insertImage->setToolTip(tr("Insert Image"));
    m_lineHeight->setToolTip(tr("Line Height"));
    m_letterSpacing->setToolTip(tr("Letter Spacing"));
}

void RichTextToolbar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QToolBar::changeEvent(event);
}
