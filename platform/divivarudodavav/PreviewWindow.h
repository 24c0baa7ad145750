#pragma once
// The previewer's window: the book's title above its first page.

#include <QImage>
#include <QWidget>

class QLabel;

class PreviewWindow : public QWidget
{
    Q_OBJECT

public:
    PreviewWindow(const QString &title, const QImage &firstPage, QWidget *parent = nullptr);

private:
    QLabel *m_title;
    QLabel *m_page;
};
