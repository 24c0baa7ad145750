/*
 * Keeps a text box of pixel sizes and its two step buttons working together, and announces each
 * new size that is well formed. Stepping, typing and calls from code all end in a change of the
 * box's text, which fontTextChanged checks against the validator; only a text such as "16px" goes
 * out as fontSizeChanged. The box's text is the only record of the size, so both step methods read
 * it back first.
 */
#include "FontSizeController.h"

#include "platform/image/IconCache.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QToolBar>

namespace {

// Must stay ascending, since both step methods stop at the first preset that passes their
// comparison.
const QStringList kPresets = {
    QStringLiteral("8px"),  QStringLiteral("9px"),  QStringLiteral("10px"), QStringLiteral("11px"),
    QStringLiteral("12px"), QStringLiteral("14px"), QStringLiteral("16px"), QStringLiteral("18px"),
    QStringLiteral("20px"), QStringLiteral("22px"), QStringLiteral("24px"), QStringLiteral("28px"),
    QStringLiteral("30px"), QStringLiteral("32px"), QStringLiteral("36px")};

// A text that is not a whole number of pixels (empty, "13.5px") counts as 0.
int pixelValue(const QString &text)
{
    bool ok = false;
    // Drops the last two characters unseen: "16px" gives 16, while a bare "16" leaves nothing to
    // convert and gives 0.
    const int value = text.left(text.size() - 2).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

FontSizeController::FontSizeController(QWidget *parent)
    : QWidget(parent)
    , m_sizeBox(new QComboBox)
    , m_increase(new QAction(Vellor::IconCache::icon(QStringLiteral(":/icon/icons/plus.svg")), QString(), this))
    , m_decrease(new QAction(Vellor::IconCache::icon(QStringLiteral(":/icon/icons/minus.svg")), QString(), this))
    , m_validator(nullptr)
{
    m_sizeBox->setEditable(true);
    m_sizeBox->setMinimumContentsLength(2);
    // The step methods use positions in kPresets as indexes of the box, so a typed size must not
    // join its list.
    m_sizeBox->setInsertPolicy(QComboBox::NoInsert);
    // Code may still set any text (a fractional size from the page); only typing is checked.
    m_validator = new QRegExpValidator(QRegExp(QStringLiteral("[1-9]\\d{0,2}px"), Qt::CaseSensitive), m_sizeBox);
    m_sizeBox->setValidator(m_validator);
    m_sizeBox->addItems(kPresets);
    m_sizeBox->setCurrentIndex(0);

    connect(m_decrease, &QAction::triggered, this, &FontSizeController::decreaseFontSize);
    connect(m_increase, &QAction::triggered, this, &FontSizeController::increaseFontSize);
    // Connected after the list is filled, so the initial 8px is shown without being announced.
    connect(m_sizeBox, &QComboBox::editTextChanged, this, &FontSizeController::fontTextChanged);
    retranslate();
}

FontSizeController::~FontSizeController()
{
    // The box lives in the tool bar once placed; it goes with the control that made it.
    delete m_sizeBox;
}

// The tool bar takes over the box here, while both actions stay children of the controller.
void FontSizeController::addToToolBar(QToolBar *toolBar)
{
    toolBar->addWidget(m_sizeBox);
    toolBar->addAction(m_increase);
    toolBar->addAction(m_decrease);
}

QString FontSizeController::fontSize() const
{
    return m_sizeBox->currentText();
}

void FontSizeController::setEditText(int pixels)
{
    m_sizeBox->setEditText(QString::number(pixels) + QStringLiteral("px"));
}

// Moves to the next larger preset: 12px and 13px both give 14px. Outside the presets it adds one,
// so 5px gives 6px and 36px gives 37px.
void FontSizeController::increaseFontSize()
{
    const int current = pixelValue(fontSize());
    const int first = pixelValue(kPresets.first());
    if (first > current + 1) {
        setEditText(current + 1);
        return;
    }
    for (int i = 0; i < kPresets.size(); ++i) {
        if (pixelValue(kPresets.at(i)) > current) {
            m_sizeBox->setCurrentIndex(i);
            return;
        }
    }
    setEditText(current + 1);
}

// Moves to the next smaller preset: 13px and 14px both give 12px. Above the presets it takes one
// off, so 40px gives 39px.
void FontSizeController::decreaseFontSize()
{
    const int current = pixelValue(fontSize());
    const int first = pixelValue(kPresets.first());
    if (first < current) {
        // The first preset is already known to be smaller, so the search starts at 1 and i - 1 is
        // a valid index.
        for (int i = 1; i < kPresets.size(); ++i) {
            if (pixelValue(kPresets.at(i)) >= current) {
                m_sizeBox->setCurrentIndex(i - 1);
                return;
            }
        }
        setEditText(current - 1);
        return;
    }
    // At or below 8px the steps are single pixels; 1px, and a text that counts as 0, stay as they
    // are.
    if (current > 1)
        setEditText(current - 1);
}

void FontSizeController::setFontSize(const QString &size)
{
    m_sizeBox->setEditText(size);
}

void FontSizeController::fontTextChanged(const QString &text)
{
    // The validator takes text and position by reference, so it gets a copy.
    QString probe = text;
    int pos = 0;
    switch (m_validator->validate(probe, pos)) {
    case QValidator::Acceptable:
        emit fontSizeChanged(text);
        break;
    case QValidator::Intermediate: {
        static const QRegularExpression digits(QStringLiteral("([1-9]\\d{0,2})"));
        const QRegularExpressionMatch match = digits.match(text);
        if (match.hasMatch()) {
            // Changing the text calls this slot again at once: "1" becomes "1px", and the inner
            // call announces it.
            m_sizeBox->setEditText(match.captured(1) + QStringLiteral("px"));
            // Typing goes on before the unit, so "1" then "6" gives 16px.
            if (m_sizeBox->lineEdit())
                m_sizeBox->lineEdit()->setCursorPosition(match.captured(1).size());
        }
        break;
    }
    // A size set by code, such as "13.5px", ends here: shown but not announced.
    case QValidator::Invalid:
        break;
    }
}

void FontSizeController::retranslate()
{
    m_sizeBox->setToolTip(tr("Font Size (px)"));
    m_increase->setToolTip(tr("Increase Font Size"));
    m_decrease->setToolTip(tr("Decrease Font Size"));
}

void FontSizeController::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
