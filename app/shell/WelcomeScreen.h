#pragma once
// The page shown while no book is open: the banner and two buttons that act like File, Open
// and File, New.

#include <QWidget>

#include <memory>

namespace Ui {
class WelcomeScreen;
}

class WelcomeScreen : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomeScreen(QWidget *parent = nullptr);
    ~WelcomeScreen() override;

    // The new-book button follows whether creating a book is possible.
    void setNewBookEnabled(bool enabled);

signals:
    void newBook();
    void openBook();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::WelcomeScreen> ui;
};
