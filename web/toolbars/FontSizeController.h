#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QRegExpValidator;
class QToolBar;

// The font size part of the rich-text tool bar: an editable box of whole pixel sizes ("14px")
// with increase and decrease buttons stepping through preset sizes. The widget itself is never
// shown; addToToolBar places its parts.
class FontSizeController : public QWidget
{
    Q_OBJECT

public:
    explicit FontSizeController(QWidget *parent = nullptr);
    ~FontSizeController() override;

    void addToToolBar(QToolBar *toolBar);
    QString fontSize() const;

    QComboBox *sizeBox() const { return m_sizeBox; }
    QAction *increaseAction() const { return m_increase; }
    QAction *decreaseAction() const { return m_decrease; }

signals:
    void fontSizeChanged(QString size);

public slots:
    void decreaseFontSize();
    void increaseFontSize();
    // Shows the text as it is; only an acceptable size is announced.
    void setFontSize(const QString &size);
    void fontTextChanged(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void setEditText(int pixels);

    QComboBox *m_sizeBox;
    QAction *m_increase;
    QAction *m_decrease;
    QRegExpValidator *m_validator;
};
