#pragma once

#include "web/PluginWidget.h"

#include <QRect>
#include <QToolBar>
#include <QVariant>
#include <QVariantMap>

class QIntValidator;
class QLabel;
class QLineEdit;

// "Panel Toolbar": the current panel's box (or its panel view's) in page pixels, editable
// within the page's bounds; accepted boxes go to the page script.
class PanelToolBar : public QToolBar, public PluginWidget
{
    Q_OBJECT

public:
    explicit PanelToolBar(QWidget *parent = nullptr);

    // The page rectangle from (left, top) to (right, bottom), both corners inside.
    void setBoundaries(int left, int top, int right, int bottom);
    QRect boundaries() const { return m_bounds; }

    bool isVisible() const override { return QToolBar::isVisible(); }
    void setVisible(bool visible) override { QToolBar::setVisible(visible); }
    int pluginType() const override { return PanelToolBarPlugin; }
    void resetPlugin() override {}

signals:
    void panelRectChanged(int x, int y, int w, int h);

public slots:
    void activateToolBar(QVariant sourceId, QVariant isTarget, QVariantMap positionMap);
    void updateBoundaries();
    void reset();
    void panelRectEdited();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLineEdit *addField(QLabel **label);
    void retranslate();
    void showBox();
    bool lastActionChecked() const;

    QLabel *m_titleLabel;
    QLabel *m_xLabel;
    QLabel *m_yLabel;
    QLabel *m_widthLabel;
    QLabel *m_heightLabel;
    QLineEdit *m_xEdit;
    QLineEdit *m_yEdit;
    QLineEdit *m_widthEdit;
    QLineEdit *m_heightEdit;
    QRect m_bounds;
    int m_x = -1;
    int m_y = -1;
    int m_width = -1;
    int m_height = -1;
};
