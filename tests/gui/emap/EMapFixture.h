/*
 * Runs each e-map test with GUI resources installed in the test home, the default skin loaded and
 * the message box text cleared, so tip() shows only messages raised by the test. openPage builds
 * and shows the page and keeps its view, which later helpers need. Other helpers read and write
 * map.xml in the current user folder, make PNG pictures and look up rows of the Maps model. Drops
 * and mouse events go through the view's viewport in viewport coordinates. TearDown deletes the
 * page before destroying the widget and model managers and the base fixture.
 */
#pragma once
// The e-map page in a fresh data root with the administrator logged in:
// pictures made on the fly, the map file read back, and drops, clicks and
// drags sent to the view as the window system would.

#include "BridgeFixture.h"
#include "EMapDrop.h"
#include "GuiResources.h"

#include "app/CFuncWidgetManager.h"
#include "app/SkinLoader.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CModelManager.h"
#include "devices/ItemRole.h"
#include "emap/CEMapView.h"
#include "emap/CEMapWidget.h"
#include "emap/CMapLabelItem.h"
#include "emap/CMapScene.h"
#include "emap/MyMimeData.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QToolButton>

#include <memory>
#include <ostream>

// Lets gtest print QString values in failure messages as quoted text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class EMapTest : public BridgeTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GuiResources::installInto(home.path()));
        BridgeTest::SetUp();
        loadSkinFrom(home.path(), QStringLiteral("default"));
        FancyMessageBox::instance()->setText(QString());
    }
    void TearDown() override
    {
        page.reset();
        CFuncWidgetManager::destroy();
        CModelManager::destroy();
        BridgeTest::TearDown();
    }

    void openPage()
    {
        page = std::make_unique<CEMapWidget>();
        page->resize(1100, 760);
        page->show();
        view = page->view();
    }
    QString userFolder() const { return DataRoot::currentUserFolder(); }
    QString mapXml() const
    {
        QFile f(userFolder() + "/map.xml");
        // A missing or unreadable map.xml reads as an empty string.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    void writeMapXml(const QByteArray& text) const
    {
        // The user folder may not exist yet, so it is created first. A failed open ends the test
        // through ASSERT.
        QDir().mkpath(userFolder());
        QFile f(userFolder() + "/map.xml");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A picture of that size in the test's "pics" folder.
    QString picture(const QString& name, int w = 640, int h = 480, QColor colour = QColor(90, 120, 150)) const
    {
        // A picture with the same name overwrites the earlier file.
        QDir().mkpath(home.file("pics"));
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = home.file("pics/" + name);
        image.save(path, "PNG");
        return path;
    }
    static QString tip() { return FancyMessageBox::instance()->text(); }

    // The top-level row of the "Maps" tree with that text.
    static QStandardItem* topRow(const QString& text)
    {
        // Only top-level rows are searched and the first match wins; returns nullptr when no row
        // matches.
        QStandardItemModel* model = CModelManager::instance()->getModel(ModelEMapChannels);
        for (int i = 0; i < model->rowCount(); ++i)
            if (model->item(i)->text() == text)
                return model->item(i);
        return nullptr;
    }
    static QStringList childTexts(const QStandardItem* row)
    {
        QStringList out;
        // A null row yields an empty list.
        for (int i = 0; row && i < row->rowCount(); ++i)
            out << row->child(i)->text();
        return out;
    }

    void dropCamera(QPoint scenePos, const QString& id) { dropOnView(view, scenePos, id); }
    void mouse(QEvent::Type type, QPointF scenePos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The scene finds items by the global position: it is given too.
        const QPointF at = view->mapFromScene(scenePos);
        QMouseEvent event(type, at, at, view->viewport()->mapToGlobal(at.toPoint()), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    // Presses an item's plate at its middle, moves the mouse by delta and
    // releases it.
    void dragItem(CMapLabelItem* item, QPointF delta)
    {
        // The press lands 10 px left of the item's horizontal middle and 8 px above its position;
        // a 120 px wide item at (0,0) is pressed at (50,-8). The move is sent in two halves.
        const QPointF grip = item->pos() + QPointF(item->boundingRect().width() / 2 - 10, -8);
        mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, grip + delta / 2, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, grip + delta, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, grip + delta, Qt::LeftButton, Qt::NoButton);
    }
    void pressCloseMark(CMapLabelItem* item)
    {
        // closeRect is in item coordinates, so the item's position turns it into a scene point.
        const QPointF mark = item->pos() + QPointF(item->closeRect().center());
        mouse(QEvent::MouseButtonPress, mark, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, mark, Qt::LeftButton, Qt::NoButton);
    }
    CMapLabelItem* item(const QString& mapId, const QString& id) const
    {
        // Returns nullptr when either the map or the item is not found.
        CMapScene* scene = view->sceneById(mapId);
        return scene ? scene->itemById(id) : nullptr;
    }

    std::unique_ptr<CEMapWidget> page;
    // Null until openPage runs.
    CEMapView* view = nullptr;
};
