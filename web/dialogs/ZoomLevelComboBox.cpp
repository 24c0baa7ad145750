#include "ZoomLevelComboBox.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {
const int kDefaultZoomIndex = 4;
const int kDefaultZoom = 100;
const QString kPercentSign = QStringLiteral("%");
const QString kDefaultZoomText = QStringLiteral("100%");
} // namespace

ZoomLevelComboBox::ZoomLevelComboBox(QWidget *parent)
    : QComboBox(parent)
{
    addItems({QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"),
              QStringLiteral("100%"), QStringLiteral("150%"), QStringLiteral("200%"), QStringLiteral("300%"),
              QStringLiteral("400%"), QStringLiteral("500%")});
    m_inputValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,3}%?")), this);
    m_percentValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,3}%")), this);
    m_numberValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,3}")), this);
    connect(this, &QComboBox::editTextChanged, this, &ZoomLevelComboBox::validate);
    validate(currentText());
}

void ZoomLevelComboBox::setDefaultZoom()
{
    setCurrentIndex(kDefaultZoomIndex);
    if (lineEdit())
        lineEdit()->setValidator(m_inputValidator);
    // Completing "40" to the preset "400%" would zoom to ten times what was typed.
    setCompleter(nullptr);
}

bool ZoomLevelComboBox::accepts(QRegularExpressionValidator *validator, const QString &text) const
{
    QString copy = text;
    int pos = 0;
    return validator->validate(copy, pos) == QValidator::Acceptable;
}

void ZoomLevelComboBox::validate(const QString &text)
{
    if (accepts(m_percentValidator, text))
        emit zoomLevelChanged(text.left(text.length() - 1).toInt());
    else if (accepts(m_numberValidator, text))
        emit zoomLevelChanged(text.toInt());
    else
        emit zoomLevelChanged(kDefaultZoom);
}

void ZoomLevelComboBox::normaliseText()
{
    const QString text = currentText();
    if (!accepts(m_percentValidator, text))
        setEditText(accepts(m_numberValidator, text) ? text + kPercentSign : kDefaultZoomText);
}

void ZoomLevelComboBox::keyPressEvent(QKeyEvent *event)
{
    // The line edit passes Return on to the box, also for an empty text its validator holds back.
    if (isEditable() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        normaliseText();
    QComboBox::keyPressEvent(event);
}

void ZoomLevelComboBox::focusOutEvent(QFocusEvent *event)
{
    // Not passed on to QComboBox: the box itself normalises its text. Its line edit is told, or
    // it goes on showing a cursor and a selection as if the keys still went there.
    normaliseText();
    if (lineEdit())
        QCoreApplication::sendEvent(lineEdit(), event);
}
