// The playback page: its place in the function table, its cells, and playing
// found files in them (offscreen; the core decodes without drawing).

#include "PlaybackFixture.h"

#include "app/CFuncWidgetManager.h"
#include "app/FunctionId.h"
#include "liveview/CDisplayWidget.h"

#include <QSlider>
#include <QTabWidget>

namespace {
class PageTest : public BridgeTest {};
} // namespace

TEST_F(PageTest, FunctionSevenMakesThePage)
{
    const CFuncWidgetManager::Function* row = CFuncWidgetManager::function(FuncPlayback);
    ASSERT_TRUE(row && row->factory);
    std::unique_ptr<QWidget> made(row->factory(FuncPlayback));
    auto* other = qobject_cast<CPlaybackWidget*>(made.get());
    ASSERT_TRUE(other);
    EXPECT_EQ(other->displayArea()->firstWindow(), 256);
    EXPECT_EQ(other->displayArea()->kind(), 2);
    EXPECT_EQ(other->currentWindow(), 256);
    EXPECT_EQ(other->searchTabs()->tabText(0), QStringLiteral("Local"));
    EXPECT_EQ(other->searchTabs()->tabText(1), QStringLiteral("Device"));
    EXPECT_EQ(other->slider()->maximum(), 1000);
    EXPECT_TRUE(other->fileList()->isHidden());
}
