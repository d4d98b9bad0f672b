/*
 * Taps its way through side screens by button name, each tap counting on the screen that the one
 * before it opened. Where a walk needs something to look at, that is tested ahead of IsFirst, so a
 * walk that comes too early stays due for a later call. Gallery, Settings and Shops have no gate
 * of their own and rely on their callers. Help is called once a screen is open, and closes its
 * card again so that the walk can go on from there.
 */
#include "playtest/Tour.h"

#include "board/ItemSlot.h"
#include "core/Ids.h"
#include "playtest/Errands.h"
#include "playtest/Hand.h"
#include "screens/CGGalleryProgress.h"
#include "ui/GuideTopicAnchor.h"

#include "engine/widgets/Control.h"

namespace playtest {

using namespace dungeon;
using namespace engine;

void Tour::Title() {
    if (!IsFirst("title"))
        return;
    Gallery();
    _hand.Tap("OpenSettings");
    Settings("ReadSave");
    // Pressing back at the title brings up a question, which Cancel answers without leaving.
    _hand.PressBack();
    _hand.Await(Front::Question);
    _hand.Tap("Cancel");
}

void Tour::Gallery() {
    _hand.Tap("Gallery");
    if (!CGGalleryProgress::GetUnlocked().empty()) {
        _hand.Tap("Tile0");
        _hand.Tap("ViewerBack");
    }
    _hand.Tap("CloseButton");
}

void Tour::Settings(std::string_view slotsButton) {
    _hand.Tap(slotsButton);
    // The first tap closes the list of saves, the second the settings beneath it.
    _hand.Tap("CloseButton");
    _hand.Tap("CloseButton");
}

void Tour::Preparation() {
    // Has its own gate, so it gets its chance even when the board is empty or the walk below is
    // done.
    Backpack();
    const Roster monsters = Sight::MonstersOnBoard();
    if (monsters.empty() || !IsFirst("preparation"))
        return;
    _errands.CloseScreens();
    _hand.TapAt(Errands::PointOn(monsters.front().uid));
    _hand.Tap("CloseDetails");
    _errands.OfferToAbyss(monsters.front().uid);
    Help();
    Shops();

    if (Sight::Run().player.created) {
        _hand.Tap("PlayerButton");
        Help();
        _hand.Tap("PlayerBack");
    }
    _hand.Tap("SettingsButton");
    Settings("SaveGame");
}

void Tour::Shops() {
    _errands.CloseScreens();
    _hand.Tap("StorageButton");
    Help();
    _hand.Tap("AltarButton");
    Help();
    _hand.Tap("ShopButton");
    Help();
    // A shop that was bought empty has nothing to look at.
    if (const auto slots = Sight::AllLive<ItemSlot>(*Sight::InFront().node); !slots.empty()) {
        _hand.Tap(*slots.front());
        _hand.Tap("Examine");
        _hand.Tap("CloseDetails");
    }
    _errands.CloseScreens();
}

void Tour::Backpack() {
    // All items share one key, so only the first one found in the backpack is examined and the
    // rest are passed over.
    for (int item = ItemIds::Lens; item <= ItemIds::Residue; ++item) {
        if (Sight::BackpackCount(item) == 0 || !IsFirst("backpack"))
            continue;
        _errands.CloseScreens();
        _hand.Tap("BackpackButton");
        Help();
        _errands.TapBackpackItem(item);
        _hand.Tap("Examine");
        _hand.Tap("CloseDetails");
    }
}

void Tour::Reception() {
    // By then the logs have something in them.
    if (Sight::Run().currentDay < 2 || !IsFirst("reception"))
        return;
    _hand.Tap("CharacterArchiveButton");
    for (const char* tab : {"DialogueLog", "ValidInfo", "InvestigationLog", "BasicInfo"})
        _hand.Tap(tab);
    Help();
    _hand.Tap("CloseButton");
    _hand.Tap("DialogueHistoryButton");
    _hand.Tap("CloseButton");
}

void Tour::Help() {
    _hand.Settle();
    const Front front = Sight::InFront();
    if (!front.node || front.name == Front::Title)
        return;
    // The topic makes the key, so screens that share a topic show its card once. A missing or
    // unreachable button is tested first and does not use the key up.
    for (const GuideTopicAnchor* anchor : Sight::AllLive<GuideTopicAnchor>(*front.node)) {
        if (!anchor->help || !Hand::Reach(anchor->help->GetNode()) || !IsFirst("help " + anchor->Topic()))
            continue;
        _hand.Tap(*anchor->help);
        _hand.Await(Front::Help);
        _hand.Tap("GuideClose");
        _hand.Settle();
    }
}

} // namespace playtest
