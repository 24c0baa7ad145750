/*
 * Shows one box as four number fields and reports the user's changes to it. The page's bounds come
 * in through setBoundaries and the box through activateToolBar; panelRectEdited then compares the
 * fields with the stored box, puts back what leaves the page and emits panelRectChanged for a real
 * change. The bounds have to be set before edits can be accepted, because an unset QRect has no
 * width or height.
 */
#include "PanelToolBar.h"

#include <QAction>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {
// The fields' upper limit until updateBoundaries sets ranges from the page.
const int kMaxValue = 9999;
const int kMaxLength = 5;
const int kEditWidth = 100;
} // namespace

PanelToolBar::PanelToolBar(QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("PanelToolbar"));
    m_titleLabel = new QLabel(this);
    m_xEdit = addField(&m_xLabel);
    m_yEdit = addField(&m_yLabel);
    m_widthEdit = addField(&m_widthLabel);
    m_heightEdit = addField(&m_heightLabel);

    addWidget(m_titleLabel);
    for (auto pair : {qMakePair(m_xLabel, m_xEdit), qMakePair(m_yLabel, m_yEdit),
                      qMakePair(m_widthLabel, m_widthEdit), qMakePair(m_heightLabel, m_heightEdit)}) {
        addWidget(pair.first);
        addWidget(pair.second);
    }
    addSeparator();

    // Stays disabled until activateToolBar names a source.
    setEnabled(false);
    retranslate();
    hide();
    visible = false;
    kind = ToolBarKind;
}

QLineEdit *PanelToolBar::addField(QLabel **label)
{
    auto *edit = new QLineEdit(this);
    edit->setValidator(new QIntValidator(0, kMaxValue, edit));
    edit->setMaxLength(kMaxLength);
    edit->setMaximumWidth(kEditWidth);
    *label = new QLabel(this);
    (*label)->setBuddy(edit);
    // With a validator set, editingFinished comes only when the field's own text is acceptable;
    // the slot has the sums left to check.
    connect(edit, &QLineEdit::editingFinished, this, &PanelToolBar::panelRectEdited);
    return edit;
}

void PanelToolBar::setBoundaries(int left, int top, int right, int bottom)
{
    // QRect counts both corners: (0, 0) to (599, 799) is 600 wide and 800 high.
    m_bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    updateBoundaries();
}

void PanelToolBar::updateBoundaries()
{
    auto range = [](QLineEdit *edit, int bottom, int top) {
        // The cast holds because addField gives each field a QIntValidator.
        static_cast<QIntValidator *>(const_cast<QValidator *>(edit->validator()))->setRange(bottom, top);
    };
    // On a page 600 wide x may be typed up to 600, but panelRectEdited still refuses it, as the
    // width is at least 1.
    range(m_xEdit, m_bounds.left(), m_bounds.left() + m_bounds.width());
    range(m_yEdit, m_bounds.top(), m_bounds.top() + m_bounds.height());
    range(m_widthEdit, 1, m_bounds.width());
    range(m_heightEdit, 1, m_bounds.height());
}

// The last action on the bar carries the panel view state; right after construction that is the
// separator, and the answer is false.
bool PanelToolBar::lastActionChecked() const
{
    const QList<QAction *> all = actions();
    return !all.isEmpty() && all.last()->isChecked();
}

void PanelToolBar::activateToolBar(QVariant sourceId, QVariant isTarget, QVariantMap positionMap)
{
    if (sourceId.toString().isEmpty()) {
        reset();
        return;
    }
    const bool target = isTarget.toBool();
    m_titleLabel->setText(target ? tr("Panel View:") : tr("Active Area:"));
    m_x = positionMap.value(QStringLiteral("left")).toInt();
    m_y = positionMap.value(QStringLiteral("top")).toInt();
    m_width = positionMap.value(QStringLiteral("width")).toInt();
    m_height = positionMap.value(QStringLiteral("height")).toInt();
    showBox();
    setEnabled(true);
    const QList<QAction *> all = actions();
    if (!all.isEmpty())
        all.last()->setChecked(target);
}

// setText does not raise editingFinished, so showing a box is not taken for an edit.
void PanelToolBar::showBox()
{
    m_xEdit->setText(QString::number(m_x));
    m_yEdit->setText(QString::number(m_y));
    m_widthEdit->setText(QString::number(m_width));
    m_heightEdit->setText(QString::number(m_height));
}

void PanelToolBar::panelRectEdited()
{
    int x = m_xEdit->text().toInt();
    int y = m_yEdit->text().toInt();
    int width = m_widthEdit->text().toInt();
    int height = m_heightEdit->text().toInt();
    // Position and size go back together. With 600 pixels and a box at 500 that is 100 wide,
    // typing 550 for x makes 650, so 500 and 100 return.
    if (x + width > m_bounds.left() + m_bounds.width()) {
        x = m_x;
        width = m_width;
        m_xEdit->setText(QString::number(x));
        m_widthEdit->setText(QString::number(width));
    }
    if (y + height > m_bounds.top() + m_bounds.height()) {
        y = m_y;
        height = m_height;
        m_yEdit->setText(QString::number(y));
        m_heightEdit->setText(QString::number(height));
    }
    // editingFinished also comes when a field loses focus unchanged, which must not be reported.
    if (x == m_x && y == m_y && width == m_width && height == m_height)
        return;
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    emit panelRectChanged(x, y, width, height);
}

void PanelToolBar::reset()
{
    for (QLineEdit *edit : {m_xEdit, m_yEdit, m_widthEdit, m_heightEdit})
        edit->clear();
    // No typed width or height can be -1, so these values stand for no box.
    m_x = m_y = m_width = m_height = -1;
    setEnabled(false);
}

void PanelToolBar::retranslate()
{
    setWindowTitle(tr("Panel Toolbar"));
    // The kind of box is not stored, so the title is worked out again from the last action.
    m_titleLabel->setText(lastActionChecked() ? tr("Panel View:") : tr("Active Area:"));
    m_xLabel->setText(tr("x(px) :"));
    m_yLabel->setText(tr("y(px) :"));
    m_widthLabel->setText(tr("width (px) :"));
    m_heightLabel->setText(tr("height (px) :"));
}

void PanelToolBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QToolBar::changeEvent(event);
}
