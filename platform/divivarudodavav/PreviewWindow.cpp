/*
 * Builds the window once, in the constructor; the picture is scaled there and not again on
 * resizing.
 */
#include "PreviewWindow.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// The picture is fitted inside this box with its proportions kept: 1200 by 1000 becomes 600 by
// 500, and smaller ones are enlarged.
const QSize kPageBox(600, 800);
}

PreviewWindow::PreviewWindow(const QString &title, const QImage &firstPage, QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_page(new QLabel(this))
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(title.isEmpty() ? QStringLiteral("Previewer") : title + QStringLiteral(" - Previewer"));
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setText(title);
    // Markup in a title is shown as typed.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    QFont font = m_title->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    m_title->setFont(font);
    m_page->setObjectName(QStringLiteral("page"));
    m_page->setAlignment(Qt::AlignCenter);
    m_page->setPixmap(QPixmap::fromImage(firstPage.scaled(kPageBox, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    // The stretch gives spare height to the page.
    layout->addWidget(m_page, 1);
}
