#pragma once
// A text edit whose search finds the next match after the previous one and wraps to the start
// of the text once.

#include "ISearchable.h"

#include <QTextEdit>

class SearchableTextEdit : public QTextEdit, public ISearchable
{
    Q_OBJECT

public:
    explicit SearchableTextEdit(QWidget *parent = nullptr);

public slots:
    bool search(const QString &exp) override;

private:
    bool m_lastFound = false;
};
