/*
 * Connects the form's fields to their checks and fills some fields from others or from file
 * choosers. A text change in folder, title, author, cover or colour ends in completeChanged(); a
 * listener such as NewBookWizard then runs validatePage(), which performs five checks, gathers
 * their messages in m_errors and shows them as a list in the status label. A new title also moves
 * the suggested folder before the checks run. In edit mode the folder is left alone, so both its
 * suggestion and its check are skipped.
 */
#include "MetaDataPage.h"

#include "ui_MetaDataPage.h"

#include "book/BookPath.h"
#include "book/Constants.h"
#include "book/ImageUtils.h"
#include "book/QFileUtils.h"
#include "book/StringUtils.h"
#include "web/dialogs/HelpDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Only marked for translation here; tr() looks it up at use, so the context has to stay the class
// name.
const char *const kFolderNotEmptyMessage = QT_TRANSLATE_NOOP("MetaDataPage", "The folder specified is not empty!");

// An empty title matches too, so validateTitle() tests for blank text itself. The same rule serves
// the folder's name in validateFolder().
const QString kTitlePattern = QStringLiteral("^[^*\"/\\\\:<>?|#]*$");
// Three or six hex digits: "#1af" and "#11aaff" match, "#11aa" does not.
const QString kColorPattern = QStringLiteral("^#(?:[0-9a-fA-F]{3}){1,2}$");
// Read by both the cover and the HTML TOC chooser, but written by the cover chooser alone.
const QString kCoverFolderKey = QStringLiteral("comics.directory");
const QString kNewBookFolderKey = QStringLiteral("comics.new.directory");
const int kElideLength = 45;
// The longest name a file or folder can have here, in bytes.
const int kMaxNameBytes = 255;
// The title names the book's folder and its built file "<title>.zeno": both must fit. A Build's own
// names beside the book are shortened to fit whatever the title.
const int kMaxTitleBytes = kMaxNameBytes - int(sizeof(".zeno") - 1);

// The first part of the path whose name is longer than a file system takes; empty for none.
QString overlongName(const QString &path)
{
    // Native separators become slashes first, and empty parts from a leading or doubled slash are
    // dropped, so each part is one name. Its length counts in encoded bytes: 200 letters of two
    // bytes each make 400 and are too long.
    const QStringList parts = QDir::fromNativeSeparators(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (QFile::encodeName(part).size() > kMaxNameBytes)
            return part;
    }
    return QString();
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString shortened(const QString &path)
{
    return StringUtils::elideMiddle(path, kElideLength, true);
}

bool isUnder(const QString &path, const QString &folder)
{
    if (path == folder)
        return true;
    // The closing slash makes the match end at a whole name: "/home/a/Documents2/x" is not under
    // "/home/a/Documents". A root folder already ends in one.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(prefix);
}

QString withoutTrailingSeparators(QString text)
{
    const QChar separator = QDir::separator();
    // The last character stays: where the separator is a slash, "/" remains "/", while "/books//"
    // becomes "/books".
    while (text.size() > 1 && text.endsWith(separator))
        text.chop(1);
    return text;
}

} // namespace

MetaDataPage::MetaDataPage(QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::MetaDataPage)
{
    ui->setupUi(this);
    // Qualified, since this class's own setTitle() would write into the title field.
    QWizardPage::setTitle(tr("Create a New Book"));
    setSubTitle(tr("Metadata & Settings"));

    // The title field owns the validator as its parent; validateFolder() borrows it for the
    // folder's name.
    m_titleValidator = new QRegularExpressionValidator(QRegularExpression(kTitlePattern), ui->txtTitle);
    ui->txtTitle->setValidator(m_titleValidator);

    setBorderColor(Qt::black);
    ui->spnBorderWidth->setValue(kDefaultBorderWidth.toInt());

    connect(ui->btnCoverHelp, &QPushButton::clicked, this, &MetaDataPage::showCoverImageHelp);
    connect(ui->btnCoverImage, &QPushButton::clicked, this, &MetaDataPage::showImageFolderSelector);
    connect(ui->btnFolder, &QPushButton::clicked, this, &MetaDataPage::showFolderSelector);
    connect(ui->btnChooseColor, &QPushButton::clicked, this, &MetaDataPage::showColorChooser);
    connect(ui->btnHtmlTocBrowse, &QPushButton::clicked, this, &MetaDataPage::showTocFolderSelector);

    // Set before the connections below, so the default folder triggers no status update yet.
    ui->txtFolder->setText(documentsFolder());

    connect(ui->txtFolder, &QLineEdit::textChanged, this, &MetaDataPage::updateStatus);
    // Slots run in the order they were connected: the folder follows the title first, then
    // updateStatus() lets the checks see both new values.
    connect(ui->txtTitle, &QLineEdit::textChanged, this, &MetaDataPage::updateFolderPath);
    connect(ui->txtTitle, &QLineEdit::textChanged, this, &MetaDataPage::updateStatus);
    connect(ui->txtAuthor, &QLineEdit::textChanged, this, &MetaDataPage::updateStatus);
    connect(ui->txtCoverImage, &QLineEdit::textChanged, this, &MetaDataPage::updateStatus);
    connect(ui->txtBorderColor, &QLineEdit::textChanged, this, &MetaDataPage::updateStatus);

    // Only Browse fills these fields: they look as read-only as they are.
    for (QLineEdit *field : {ui->txtCoverImage, ui->txtHtmlToc}) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        field->setPalette(palette);
    }

    ui->advancedContainer->hide();
    connect(ui->btnAdvanced, &QPushButton::clicked, this, &MetaDataPage::toggleAdvancedSettings);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// Defined here, where Ui::MetaDataPage is a complete type: the unique_ptr in the header needs that
// to delete it.
MetaDataPage::~MetaDataPage() = default;

QString MetaDataPage::title() const
{
    return ui->txtTitle->text();
}

void MetaDataPage::setTitle(const QString &title)
{
    ui->txtTitle->setText(title);
}

QString MetaDataPage::author() const
{
    return ui->txtAuthor->text();
}

void MetaDataPage::setAuthor(const QString &author)
{
    ui->txtAuthor->setText(author);
}

QString MetaDataPage::publisher() const
{
    return ui->txtPublisher->text();
}

void MetaDataPage::setPublisher(const QString &publisher)
{
    ui->txtPublisher->setText(publisher);
}

QString MetaDataPage::coverImage() const
{
    return ui->txtCoverImage->text();
}

void MetaDataPage::setCoverImage(const QString &path)
{
    ui->txtCoverImage->setText(path);
}

// The inner call also uncovers blanks that stand before a separator: "/books/x /" loses its slash
// first, then the blank.
QString MetaDataPage::bookDirectory() const
{
    // Separators again after trimming, so "/books/x/ " never names "/books/x" as its own parent.
    return withoutTrailingSeparators(withoutTrailingSeparators(ui->txtFolder->text()).trimmed());
}

void MetaDataPage::setBookDirectory(const QString &folder)
{
    ui->txtFolder->setText(folder);
}

QString MetaDataPage::tocPage() const
{
    return ui->txtHtmlToc->text();
}

void MetaDataPage::setTocPage(const QString &path)
{
    ui->txtHtmlToc->setText(path);
}

int MetaDataPage::borderWidth() const
{
    return ui->spnBorderWidth->value();
}

void MetaDataPage::setBorderWidth(int width)
{
    ui->spnBorderWidth->setValue(width);
}

QColor MetaDataPage::borderColor() const
{
    return ui->btnColorBox->palette().color(QPalette::Window);
}

// name() gives the form "#rrggbb", which kColorPattern accepts, so text and swatch agree
// afterwards.
void MetaDataPage::setBorderColor(const QColor &color)
{
    setSwatchColor(color);
    ui->txtBorderColor->setText(color.name());
}

bool MetaDataPage::isVerticalPanelMovement() const
{
    return ui->rb_vertical->isChecked();
}

// 1 stands for vertical, the same value NewBookWizard::accept() stores for vertical movement;
// other values choose horizontal.
void MetaDataPage::setPanelMovementDirection(int d)
{
    if (d == 1)
        ui->rb_vertical->setChecked(true);
    else
        ui->rb_horizontal->setChecked(true);
}

// Only stores the choice: the tabs follow at the next setEditMode() or initializePage().
void MetaDataPage::setVirtualPanels(bool virtualPanels)
{
    m_virtualPanels = virtualPanels;
}

// Besides disabling the folder's controls, the flag makes updateFolderPath() and validateFolder()
// return early.
void MetaDataPage::setEditMode(bool on)
{
    m_editMode = on;
    ui->folderContainer->setEnabled(!on);
    updatePanelTabs();
}

// QWizard calls this when the author moves on to the page, so a panel type changed after going
// back is read again. It replaces a value given through setVirtualPanels().
void MetaDataPage::initializePage()
{
    m_virtualPanels = field(QStringLiteral("paneltype.virtual")).toBool();
    updatePanelTabs();
}

void MetaDataPage::updatePanelTabs()
{
    ui->userPage->setEnabled(!m_virtualPanels);
    ui->virtualPage->setEnabled(m_virtualPanels);
}

void MetaDataPage::setSwatchColor(const QColor &color)
{
    // A palette built from one colour uses it for the Window role too, the role borderColor()
    // reads back.
    ui->btnColorBox->setPalette(QPalette(color));
}

void MetaDataPage::updateStatus()
{
    emit completeChanged();
}

void MetaDataPage::toggleAdvancedSettings()
{
    ui->advancedContainer->setVisible(!ui->advancedContainer->isVisible());
}

void MetaDataPage::updateFolderPath()
{
    if (m_editMode)
        return;
    // With documents in "/home/a/Documents", the folder "/home/a/Documents/Old" and the title
    // "New" give "/home/a/Documents/New"; a chosen "/data/Old" stays.
    const QString docs = documentsFolder();
    const QString folder = QFileInfo(bookDirectory()).absoluteFilePath();
    // Only a folder inside the documents folder follows the title, not a sibling that merely
    // shares the name's beginning.
    if (isUnder(folder, QFileInfo(docs).absoluteFilePath()))
        ui->txtFolder->setText(QDir(docs).absoluteFilePath(title()));
}

bool MetaDataPage::validatePage()
{
    m_errors.clear();
    ui->lblStatus->setText(QString());
    // Every check runs, so the label lists every problem at once.
    const bool folderValid = validateFolder();
    bool valid = validateBorderColor();
    // The call stands to the left of && on purpose: the other way round, one failed check would
    // keep the later ones from running.
    valid = validateCoverImage() && valid;
    valid = validateAuthor() && valid;
    valid = validateTitle() && valid;
    // Taken before the folder's result is mixed in, because NewBookWizard keeps Finish usable when
    // the folder is the only problem.
    m_entriesValid = valid;
    valid = folderValid && valid;
    if (valid)
        return true;
    // Errors name paths the author typed or chose: shown as text, never as markup.
    QStringList shown;
    for (const QString &error : qAsConst(m_errors))
        shown << error.toHtmlEscaped();
    ui->lblStatus->setText(QStringLiteral("<ul><li>") + shown.join(QStringLiteral("</li><li>"))
                           + QStringLiteral("</li></ul>"));
    return false;
}

// Accepts a folder that is empty or not made yet, inside a parent that can be read and written.
// Each failure returns at once, so this check adds at most one message.
bool MetaDataPage::validateFolder()
{
    if (m_editMode)
        return true;
    const QString typed = bookDirectory();
    if (typed.isEmpty()) {
        m_errors << tr("Unknown error while setting folder path : %1").arg(shortened(typed));
        return false;
    }
    // No folder of such a name can be made: every later save would fail.
    const QString overlong = overlongName(typed);
    if (!overlong.isEmpty()) {
        m_errors << tr("The folder name %1 is longer than %2 bytes; no such folder can be made.")
                        .arg(shortened(overlong))
                        .arg(kMaxNameBytes);
        return false;
    }
    // Checked where the book will be made: the system's reading of the path, a ".." after a link
    // climbing from where the link leads (a relative path is refused below as it is).
    const QString folder = QFileInfo(typed).isRelative() ? typed : BookPath::chosenFolder(typed);
    const QFileInfo folderInfo(folder);
    // A missing folder is no error here, as a new one can be made. An existing path has to be a
    // folder that can be read and written, so a plain file of that name is refused.
    if (folderInfo.exists()
        && (!folderInfo.isDir() || !folderInfo.isReadable() || !QFileUtils::isDirectoryWritable(folder))) {
        m_errors << tr("Permissions denied to access %1").arg(shortened(folderInfo.absoluteFilePath()));
        return false;
    }
    // path() cuts at the last separator: "/books/x" gives "/books", but "/books/x/" would give
    // "/books/x" itself. That is why bookDirectory() strips trailing separators.
    const QFileInfo parent(folderInfo.path());
    bool parentExists = parent.exists();
    // A relative entry such as "x" has the parent ".", which exists but is not accepted, so it
    // ends in the permissions message below.
    bool parentUsable = !parent.isRelative() && parent.isReadable()
                        && QFileUtils::isDirectoryWritable(parent.absoluteFilePath());
    // A home without a documents folder still takes the default: the book is made with it.
    if (!parentExists && !parent.isRelative()
        && parent.absoluteFilePath() == BookPath::chosenFolder(documentsFolder())) {
        // Goes up one level only: for "/home/a/Documents/New" with no "Documents" yet, "/home/a"
        // has to exist and be writable instead.
        const QFileInfo home(parent.path());
        parentExists = home.isDir();
        parentUsable = home.isReadable() && QFileUtils::isDirectoryWritable(home.absoluteFilePath());
    }
    if (parentExists && parentUsable) {
        // Without NoDotAndDotDot, "." and ".." would make each folder look filled. Hidden entries
        // are not asked for, so they do not count.
        if (folderInfo.isDir()
            && !QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Drives, QDir::NoSort).isEmpty()) {
            m_errors << tr(kFolderNotEmptyMessage);
            return false;
        }
        QString baseName = folderInfo.baseName();
        // validate() takes text and position by non-const reference, so both have to be variables;
        // the position is not used afterwards.
        int position = 0;
        // The folder's name obeys the title's rule.
        if (m_titleValidator->validate(baseName, position) == QValidator::Invalid) {
            m_errors << tr("Unsupported characters in path. Book may not get generated");
            return false;
        }
        return true;
    }
    if (!parentExists)
        m_errors << tr("%1 should exist").arg(parent.absoluteFilePath());
    else if (!parentUsable)
        m_errors << tr("Permissions denied to access %1").arg(shortened(parent.absoluteFilePath()));
    else
        m_errors << tr("Unknown error while setting folder path : %1").arg(shortened(folder));
    return false;
}

bool MetaDataPage::validateBorderColor()
{
    const QString text = ui->txtBorderColor->text();
    if (QRegularExpression(QRegularExpression::anchoredPattern(kColorPattern)).match(text).hasMatch()) {
        QColor color;
        // The short form doubles each digit: "#1af" is read as "#11aaff".
        color.setNamedColor(text);
        // Sets the swatch alone. Going through setBorderColor() would rewrite "#1af" to "#11aaff"
        // while the author is still typing "#1af203", and would emit textChanged in the middle of
        // a check.
        setSwatchColor(color);
        return true;
    }
    // The swatch is left untouched, so borderColor() still returns the last valid colour.
    m_errors << tr("Invalid color!");
    return false;
}

bool MetaDataPage::validateCoverImage()
{
    const QString cover = coverImage();
    QString refusal;
    // The file is loaded, not just looked for, so one that exists but yields no image fails as
    // well. This happens at each validation.
    if (!cover.isEmpty() && QFileInfo::exists(cover) && !ImageUtils::loadImage(cover, &refusal).isNull())
        return true;
    // An image past the bound is named with its size, not taken for a missing cover.
    m_errors << (refusal.isEmpty() ? tr("Please specify a cover image") : refusal);
    return false;
}

bool MetaDataPage::validateAuthor()
{
    // Blanks alone count as no author, yet author() hands out the text untrimmed.
    if (!author().trimmed().isEmpty())
        return true;
    m_errors << tr("Author is mandatory!");
    return false;
}

bool MetaDataPage::validateTitle()
{
    if (title().trimmed().isEmpty()) {
        m_errors << tr("Title is mandatory!");
        return false;
    }
    // Counted in bytes as the file system stores the name, not in characters: 130 letters of two
    // bytes each make 260 and exceed the limit of 250.
    const int bytes = QFile::encodeName(title()).size();
    if (bytes > kMaxTitleBytes) {
        m_errors << tr("The title is too long to name the book's folder and file: shorten it to at most %1 bytes "
                       "(it has %2).")
                        .arg(kMaxTitleBytes)
                        .arg(bytes);
        return false;
    }
    return true;
}

void MetaDataPage::showImageFolderSelector()
{
    QSettings settings;
    const QString start = QFileUtils::dialogStartFolder(settings.value(kCoverFolderKey).toString());
    const QString file = QFileUtils::chosenPath(
        QFileDialog::getOpenFileName(this, tr("Choose Cover image"), start, ImageUtils::coverImageFilter()));
    // A cancelled chooser keeps the chosen cover and the remembered folder.
    if (file.isEmpty())
        return;
    // Changing the text emits textChanged, so the new cover is checked without a further call.
    ui->txtCoverImage->setText(file);
    settings.setValue(kCoverFolderKey, QFileUtils::chosenFolderOf(file));
}

void MetaDataPage::showTocFolderSelector()
{
    // Starts in the folder remembered for covers and leaves that setting as it is.
    const QString start = QFileUtils::dialogStartFolder(QSettings().value(kCoverFolderKey).toString());
    // Cancelling is how the optional page is cleared again.
    ui->txtHtmlToc->setText(QFileUtils::chosenPath(QFileDialog::getOpenFileName(
        this, tr("Choose HTML TOC"), start, QStringLiteral("HTML (*.html *.htm *.xhtml)"))));
}

void MetaDataPage::showFolderSelector()
{
    // NewBookWizard::accept() writes this setting, so a folder picked here is not remembered if
    // the wizard is cancelled.
    const QString start = QFileUtils::dialogStartFolder(QSettings().value(kNewBookFolderKey).toString());
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Folder for Comic"), start,
                                                             QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        ui->txtFolder->setText(folder);
}

void MetaDataPage::showColorChooser()
{
    const QColor color = QColorDialog::getColor(borderColor(), this);
    // A cancelled colour dialog returns an invalid colour; text and swatch then stay.
    if (!color.isValid())
        return;
    ui->txtBorderColor->setText(color.name());
    // Needed besides the text: the swatch otherwise changes only when a validation runs, and
    // setting the same text again emits no signal to start one.
    setSwatchColor(color);
    emit emitConsoleMessage(tr("WARNING : Border Styles will work only with pages created with %1").arg(kProductName));
}

void MetaDataPage::showCoverImageHelp()
{
    HelpDialog help;
    help.setWindowTitle(kProductName);
    help.setFixedSize(350, 110);
    help.setText(tr("Cover Image is mandatory. You can change the cover image later if you prefer."));
    // exec() returns only when the dialog is closed, so a local object lives long enough.
    help.exec();
}
