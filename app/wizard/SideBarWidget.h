#pragma once
// The list of a wizard's steps beside its pages; an arrow marks the current step. It knows
// nothing of wizards: the owner adds one entry per step and says which one is current.

#include <QWidget>

#include <memory>

namespace Ui {
class SideBarWidget;
}

class SideBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SideBarWidget(QWidget *parent);
    ~SideBarWidget() override;

    // A new entry at the end, without icon until the next setCurrentItem.
    void addItem(const QString &text);
    void clear();

public slots:
    // The entry at row index gets the arrow, every other the blank icon; a row outside the
    // list leaves every entry blank.
    void setCurrentItem(int index);

private:
    std::unique_ptr<Ui::SideBarWidget> ui;
};
