#pragma once
// A busy dialog that only its owner closes: the window's close button and every key,
// Escape included, do nothing.

#include <QProgressDialog>

class NonClosableProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    explicit NonClosableProgressDialog(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~NonClosableProgressDialog() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};
