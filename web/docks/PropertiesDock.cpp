/*
 * Connects a properties tree to the page through a replaceable bridge. Element reports from the
 * bridge go straight to the tree, and the tree's edit records go straight back. The dock itself
 * handles only the bridge's clear and enable signals, the toolbar and translation.
 */
#include "PropertiesDock.h"
#include "ui_PropertiesDock.h"

#include "PropertiesTree.h"

#include "web/bridges/PropertiesBridge.h"

#include <QEvent>
#include <QToolBar>

PropertiesDock::PropertiesDock(QWidget *parent)
    : QDockWidget(parent)
    , ui(new Ui::PropertiesDock)
    , m_toolBar(new QToolBar)
{
    ui->setupUi(this);
    setAllowedAreas(Qt::AllDockWidgetAreas);
    m_toolBar->addAction(ui->actionNewClass);
    m_toolBar->addAction(ui->actionNewStyle);
    m_toolBar->addAction(ui->actionDelete);
    connect(ui->actionNewClass, &QAction::triggered, ui->twPropertiesTree, &PropertiesTree::newClassItem);
    connect(ui->actionNewStyle, &QAction::triggered, ui->twPropertiesTree, &PropertiesTree::newStyleItem);
    connect(ui->actionDelete, &QAction::triggered, ui->twPropertiesTree, &PropertiesTree::deleteCurrentItem);
    ui->verticalLayout->setMenuBar(m_toolBar);
    // Removes the headings the tree built for itself, so newClassItem and newStyleItem do nothing
    // until resetItems puts them back.
    ui->twPropertiesTree->clear();
    ui->propertiespDockContents->setEnabled(false);
    retranslate();
    hide();
    visible = false;
    kind = DockKind;
}

PropertiesDock::~PropertiesDock()
{
    delete ui;
}

PropertiesTree *PropertiesDock::tree() const
{
    return ui->twPropertiesTree;
}

QWidget *PropertiesDock::contents() const
{
    return ui->propertiespDockContents;
}

QAction *PropertiesDock::newClassAction() const
{
    return ui->actionNewClass;
}

QAction *PropertiesDock::newStyleAction() const
{
    return ui->actionNewStyle;
}

QAction *PropertiesDock::deleteAction() const
{
    return ui->actionDelete;
}

// Binding the same bridge again is harmless: its old connections go first, so no signal arrives
// twice.
void PropertiesDock::setBridge(PropertiesBridge *bridge)
{
    if (m_bridge) {
        disconnect(m_bridge.data(), nullptr, nullptr, nullptr);
        // Here the tree is the sender, so the call above does not cover it; without this line a
        // replaced bridge that still lives would keep receiving edits.
        disconnect(ui->twPropertiesTree, &PropertiesTree::valueChanged, m_bridge.data(), nullptr);
    }
    m_bridge = bridge;
    if (!m_bridge)
        return;
    connect(m_bridge.data(), &PropertiesBridge::elementChanged, ui->twPropertiesTree, &PropertiesTree::dataHandler);
    connect(ui->twPropertiesTree, &PropertiesTree::valueChanged, m_bridge.data(), &PropertiesBridge::valueChanged);
    connect(m_bridge.data(), &PropertiesBridge::clear, this, &PropertiesDock::clear);
    connect(m_bridge.data(), &PropertiesBridge::setEnabled, this, &PropertiesDock::setEnabled);
    ui->twPropertiesTree->setEnabled(true);
}

// Hides QWidget::setEnabled and switches the contents widget, not the dock. Enabling adds no
// headings; they return with the next report, clear() or resetPlugin().
void PropertiesDock::setEnabled(bool state)
{
    if (!state)
        ui->twPropertiesTree->clear();
    ui->propertiespDockContents->setEnabled(state);
}

// Unlike setEnabled(false), this leaves the two empty headings in place, so new items can still be
// added.
void PropertiesDock::clear()
{
    ui->twPropertiesTree->resetItems();
}

void PropertiesDock::resetPlugin()
{
    ui->twPropertiesTree->resetItems();
}

void PropertiesDock::retranslate()
{
    ui->retranslateUi(this);
    m_toolBar->setWindowTitle(tr("Properties Toolbar"));
}

void PropertiesDock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}
