/*
 * Tests how UIManager stacks its screens: which one is on top, where the tap blocker lies, what
 * Back closes, and how the screens on the left share their place. Each test starts in the first
 * preparation, so the HUD and the preparation screen are at the bottom of the stack. Screens are
 * opened directly through the manager, and the checks read its stack and the order of the nodes.
 * The rules for the left side change once the reception starts.
 */
#include "support/TwoDaysTest.h"

#include "board/ShopPanel.h"
#include "core/SettlementData.h"
#include "engine/widgets/Image.h"
#include "narrative/NarrativeSystem.h"
#include "screens/AbyssalAltarPanel.h"
#include "screens/BackpackPanel.h"
#include "screens/DailySettlementPanel.h"
#include "screens/DialogueHistoryPanel.h"
#include "screens/PlayerBuildPanel.h"
#include "ui/SettingsPanel.h"

using namespace dungeon;
using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Vec2 OutsideAnyWindow{1900, 20};

class UIManagerTest : public TwoDaysTest {
protected:
    void SetUp() override {
        TwoDaysTest::SetUp();
        ReachFirstPreparation();
    }

    void StartReception() {
        Narrative().StartReception();
        Settle();
    }

    // Names the open screens from the bottom to the top.
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const PanelBase* panel : UI().OpenStack())
            names.push_back(panel->GetNode().name);
        return names;
    }
};

TEST_F(UIManagerTest, TheBlockerLiesDirectlyUnderTheTopModalScreenAndATapOnItClosesOnlyThat) {
    const PanelBase& history = *UI().Open<DialogueHistoryPanel>();
    const PanelBase& settings = *UI().Open<SettingsPanel>();
    const Node& blocker = Find("ModalBlocker");
    // Being the sibling just before the screen puts the blocker right behind it, above everything
    // that the screen should shut off.
    EXPECT_EQ(blocker.SiblingIndex() + 1, settings.GetNode().SiblingIndex());

    UI().Open<DialogueHistoryPanel>();
    EXPECT_EQ(Stack().back(), "SettingsPanel") << "Opening an open screen only refreshes it.";

    // A middle click on the blocker closes nothing. Only an ordinary tap does.
    Send(Touch{Touch::MouseFinger, TouchPhase::Began, OutsideAnyWindow, PointerButton::Middle});
    Send(Touch{Touch::MouseFinger, TouchPhase::Ended, OutsideAnyWindow, PointerButton::Middle});
    EXPECT_TRUE(settings.IsOpen());

    Tap(OutsideAnyWindow);
    EXPECT_THAT(Stack(), ElementsAre("HUDPanel", "PreparationPanel", "DialogueHistoryPanel"));
    // With the settings gone, the same blocker moves under the history, which is now the top modal
    // screen.
    EXPECT_EQ(blocker.SiblingIndex() + 1, history.GetNode().SiblingIndex());
    EXPECT_EQ(UI().LastModalCloseFrame(), Time::Frame());

    Tap(OutsideAnyWindow);
    EXPECT_FALSE(blocker.IsActive());
}

TEST_F(UIManagerTest, AScreenThatOpensOutOfSightBelowAModalOneTakesNeitherItsBlockerNorItsBackKey) {
    const PanelBase& settings = *UI().Open<SettingsPanel>();
    const PanelBase& settlement = *UI().Open<DailySettlementPanel>(SettlementData{});
    // The two screens have different parents, so the parent tells whose blocker it is. The
    // settlement opened later but lies lower, and gets the blocker and the Back key only once the
    // settings are closed.
    EXPECT_EQ(Find("ModalBlocker").Parent(), settings.GetNode().Parent());

    PressKey(Key::Back);
    EXPECT_FALSE(settings.IsOpen());
    EXPECT_EQ(UI().TopPanel(), &settlement);
    EXPECT_EQ(Find("ModalBlocker").Parent(), settlement.GetNode().Parent());
}

// The settlement is modal too, but it ignores both of the usual ways to close a screen.
TEST_F(UIManagerTest, NeitherATapOutsideNorTheBackKeyClosesTheSettlementUnpaid) {
    UI().Open<DailySettlementPanel>(SettlementData{});
    Tap(OutsideAnyWindow);
    PressKey(Key::Back);
    EXPECT_TRUE(UI().IsOpen<DailySettlementPanel>());
}

TEST_F(UIManagerTest, TheBackKeyClosesOneScreenAPressAndLeavesTheBaseScreens) {
    UI().Open<BackpackPanel>();
    UI().Open<DialogueHistoryPanel>();
    Step();
    // Two calls in one frame close one screen only, so the backpack stays.
    UI().HandleEscape();
    UI().HandleEscape();
    EXPECT_THAT(Stack(), ElementsAre("HUDPanel", "PreparationPanel", "BackpackPanel"));

    // The first press closes the backpack. The second finds only the base screens and leaves them.
    for (int press = 0; press < 2; ++press) {
        Settle();
        PressKey(Key::Back);
        EXPECT_THAT(Stack(), ElementsAre("HUDPanel", "PreparationPanel"));
    }
}

TEST_F(UIManagerTest, LeftScreensReplaceEachOtherInThePreparationAndCoverEachOtherInTheReception) {
    const PanelBase& backpack = *UI().Open<BackpackPanel>();
    ShopPanel::OpenItemShop();
    EXPECT_FALSE(backpack.IsOpen());

    // The reception begins with nothing on the left, not even the shop that was open.
    StartReception();
    EXPECT_EQ(UI().CurrentLeftPanelName(), "");
    UI().Open<BackpackPanel>();
    ShopPanel::OpenItemShop();
    EXPECT_TRUE(backpack.IsOpen());
    // A covered screen stays open but inactive, and closing the shop shows it again.
    EXPECT_FALSE(backpack.GetNode().IsActive());
    EXPECT_EQ(UI().CurrentLeftPanelName(), "ShopPanel");

    UI().Close<ShopPanel>();
    EXPECT_TRUE(backpack.GetNode().IsActive());
    EXPECT_EQ(UI().CurrentLeftPanelName(), "BackpackPanel");
}

TEST_F(UIManagerTest, ABackpackThatTheTalkWaitsForBlocksItAndReturnsWhenAnotherViewTakesItsPlace) {
    StartReception();
    int returns = 0;
    const std::function<void()> onReturn = [&] { ++returns; };

    // Passing a callback marks the backpack as one that the talk waits for, which counts as an
    // overlay.
    UI().Open<BackpackPanel>(onReturn);
    EXPECT_TRUE(UI().HasLeftOverlay());
    // Opening it again without a callback answers the one who waited, once, and leaves an ordinary
    // backpack open.
    UI().Open<BackpackPanel>();
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(UI().IsOpen<BackpackPanel>());
    EXPECT_FALSE(UI().HasLeftOverlay());

    UI().Open<BackpackPanel>(onReturn);
    // A waiting backpack is closed and answered when the shop opens, unlike the ordinary one
    // above, which is only covered.
    ShopPanel::OpenItemShop();
    EXPECT_EQ(returns, 2);
    EXPECT_FALSE(UI().IsOpen<BackpackPanel>());
}

TEST_F(UIManagerTest, OnlyAShopOpenedFromTheAltarLeadsBackToIt) {
    UI().Open<AbyssalAltarPanel>();
    UI().OpenAltarMonsterShop();
    UI().ReturnFromShop();
    EXPECT_EQ(UI().CurrentLeftPanelName(), "AbyssalAltarPanel");

    UI().OpenAltarMonsterShop();
    // Opening another shop forgets the way back to the altar, so returning leaves the left side
    // empty.
    ShopPanel::OpenItemShop();
    UI().ReturnFromShop();
    EXPECT_EQ(UI().CurrentLeftPanelName(), "");
}

TEST_F(UIManagerTest, UnknownScreensAreRefusedAndDestroyedOnesAreMadeAnew) {
    // Both names are refused with null, but only the second is logged as an unknown screen.
    EXPECT_EQ(UI().Open("SpecialCommissionPanel"), nullptr);
    EXPECT_EQ(UI().Open("Nowhere"), nullptr);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("[UIManager] 未找到面板配置：Nowhere"));

    UI().Open<DialogueHistoryPanel>()->GetNode().Destroy();
    // Lets the frame finish, after which the manager no longer knows the destroyed screen and
    // builds a new one.
    Step();
    EXPECT_EQ(UI().Get<DialogueHistoryPanel>(), nullptr);
    EXPECT_TRUE(UI().Open<DialogueHistoryPanel>()->IsOpen());
}

} // namespace
