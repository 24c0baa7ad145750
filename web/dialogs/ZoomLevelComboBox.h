#pragma once

#include <QComboBox>

class QRegularExpressionValidator;

// The editable zoom box of the design views' tool bars: a preset or a typed percentage, sent
// as whole percent. Only the form of the text is checked (0 to 999), not its range.
class ZoomLevelComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ZoomLevelComboBox(QWidget *parent = nullptr);

    // Selects "100%" (which emits 100), installs the input validator and normalises the text on
    // Return; the box must already be editable.
    void setDefaultZoom();

signals:
    void zoomLevelChanged(int percent);

public slots:
    // Emits the zoom of text exactly once: its number, or 100 for an empty or incomplete text.
    void validate(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Shows the text as the presets are written: "NN%", or "100%" for an empty or incomplete text.
    void normaliseText();
    bool accepts(QRegularExpressionValidator *validator, const QString &text) const;

    QRegularExpressionValidator *m_inputValidator;
    QRegularExpressionValidator *m_percentValidator;
    QRegularExpressionValidator *m_numberValidator;
};
