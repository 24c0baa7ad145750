#pragma once
// Shows the page selected in the page list and lets the user rename it, move it and set its
// pairing; the page list carries out what the tool bar asks for.

#include <QToolBar>

class FileBrowserTree;
class QComboBox;
class QLabel;
class QLineEdit;

class PageToolbar : public QToolBar
{
    Q_OBJECT

public:
    explicit PageToolbar(QWidget *parent);
    ~PageToolbar() override;

    void setTree(FileBrowserTree *tree);
    void clearFields();

    QLineEdit *nameField() const { return m_nameField; }
    QLineEdit *numberField() const { return m_numberField; }
    QComboBox *propertyBox() const { return m_propertyBox; }

public slots:
    void updatePageSelection();

signals:
    void pageNameChanged(QString name);
    void pageNumberChanged(QString number);
    void pagePropertyChanged(int flag);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void changePageName();
    void changePageNumber();
    void changePageProperty();

private:
    void fillPropertyBox();
    void showProperty(int index);
    void showPageName(const QString &name);
    int nameFieldWidth() const;

    QLabel *m_pageLabel;
    QLabel *m_nameLabel;
    QLabel *m_propertyLabel;
    FileBrowserTree *m_tree = nullptr;
    QLineEdit *m_numberField;
    QLineEdit *m_nameField;
    QComboBox *m_propertyBox;
    bool m_skipNextUpdate = false;
};
