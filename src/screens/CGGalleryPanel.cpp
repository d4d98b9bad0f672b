/*
 * Runs the gallery of unlocked pictures: a list of tiles, and a viewer that pages through them.
 * The static functions find the panel through a state shared by the process, and Show builds it
 * when there is none. OnOpen reads the unlocked entries afresh, and tile indices are indices into
 * them; _viewing is the picture shown, or -1 in the list. Sprites load asynchronously, so two
 * generation counters, one for the list and one for the viewer, keep late results out. Frame
 * numbers keep one key press from acting twice.
 */
#include "screens/CGGalleryPanel.h"

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/storage/Resources.h"
#include "engine/widgets/Focus.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/SpriteLoader.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {

namespace {

// The frame fields hold the frame in which the event last happened; -1 stands for not yet.
struct GalleryState {
    Handle<CGGalleryPanel> current;
    int escapedFrame = -1;
    int closedFrame = -1;
};

GalleryState& Gallery() {
    return ProcessState<GalleryState>();
}

} // namespace

void CGGalleryPanel::Show() {
    if (GuideHelpOverlay::BlocksInput())
        return;
    Handle<CGGalleryPanel>& current = Gallery().current;
    if (!current) {
        const Resources::Template build = Resources::LoadTemplate(TemplatePath);
        if (!build) {
            Log::Error("CG鉴赏面板缺失。");
            return;
        }
        current = build(nullptr).Get<CGGalleryPanel>();
    }
    if (!current->IsOpen())
        current->OnOpen({});
}

bool CGGalleryPanel::IsShowing() {
    return Gallery().current && Gallery().current->IsOpen();
}

// Still true in the frame of closing, so that the key press that closed the gallery does not also
// act on what lies beneath.
bool CGGalleryPanel::BlocksInput() {
    return IsShowing() || Gallery().closedFrame == Time::Frame();
}

bool CGGalleryPanel::HandleEscape() {
    GalleryState& gallery = Gallery();
    // An escape already handled in this frame is reported as used. Otherwise a second call for the
    // same press would find the viewer gone and close the list as well.
    if (gallery.escapedFrame == Time::Frame() || gallery.closedFrame == Time::Frame())
        return true;
    if (!IsShowing())
        return false;
    gallery.escapedFrame = Time::Frame();
    return gallery.current->OnEscapePressed();
}

std::string CGGalleryPanel::ViewedAddress() const {
    return IsViewing() ? _entries.at(_viewing).address : std::string();
}

void CGGalleryPanel::OnInit() {
    for (int index = 0; index < std::ssize(_view.tiles); ++index)
        _view.tiles[index].button->clicked.Connect(this, [this, index] { OpenPicture(index); });
    _view.back->clicked.Connect(this, [this] { OnEscapePressed(); });
    _view.viewerBack->clicked.Connect(this, &CGGalleryPanel::ReturnToList);
    _view.previous->clicked.Connect(this, [this] { Move(-1); });
    _view.next->clicked.Connect(this, [this] { Move(+1); });
}

void CGGalleryPanel::OnOpen(const std::any& data) {
    // Taken before anything here moves the focus, so that OnClose can give it back.
    _previousSelection = Focus::Current();
    PanelBase::OnOpen(data);
    Gallery().current = this;
    ++_listGeneration;
    ++_viewerGeneration;

    // Has to come before GetUnlocked, so that what it unlocks is already in the entries.
    CGGalleryProgress::MigrateCompletedSaves();
    _entries = CGGalleryProgress::GetUnlocked();
    _viewing = -1;
    _view.listRoot->SetActive(true);
    _view.viewerRoot->SetActive(false);
    _view.count->text = fmt::format("{} / {}", _entries.size(), CGGalleryProgress::Catalog().size());
    _view.empty->text = "尚未解锁CG";
    _view.empty->GetNode().SetActive(_entries.empty());
    FillTiles();
    LinkTiles();
    Focus::Set(TileOrBack(0));
}

void CGGalleryPanel::OnClose() {
    // Raising both counters drops the sprites still on their way.
    ++_listGeneration;
    ++_viewerGeneration;
    _viewing = -1;
    Gallery().closedFrame = Time::Frame();
    if (UIManager* panels = UIManager::Instance())
        panels->ConsumeModalCloseInput();
    PanelBase::OnClose();
    Focus::Restore(std::exchange(_previousSelection, nullptr));
}

bool CGGalleryPanel::OnEscapePressed() {
    // The press is swallowed while the guide covers the gallery: it counts as handled but closes
    // nothing.
    if (GuideHelpOverlay::BlocksInput())
        return true;
    if (IsViewing())
        ReturnToList();
    else
        OnClose();
    return true;
}

void CGGalleryPanel::OnUpdate() {
    if (!IsOpen() || GuideHelpOverlay::BlocksInput())
        return;
    if (Input::WentDown(Key::Back)) {
        HandleEscape();
    } else if (!IsViewing()) {
        if (Input::WentDown(Key::Tab))
            CycleFocus(Input::IsHeld(Key::LeftShift) ? -1 : +1);
    } else if (Input::WentDown(Key::Left)) {
        Move(-1);
    } else if (Input::WentDown(Key::Right)) {
        Move(+1);
    } else if ((Input::WentDown(Key::Return) || Input::WentDown(Key::Space)) && Time::Frame() != _viewerOpenedFrame) {
        // The press that opened the picture still reads as down in that frame, and without the
        // frame check above it would close the viewer at once.
        ReturnToList();
    }
}

// Clears the image, then shows the sprite only if the counter still has the value it had at the
// request. If a picture is asked for at generation 5 and the player moves on, the counter becomes
// 6 and the late sprite is ignored. Callers raise the counter before a new round of loading.
void CGGalleryPanel::LoadInto(Image& image, const std::string& address, int CGGalleryPanel::*generation) {
    Widgets::ShowSprite(image, nullptr);
    const auto show = [this, image = Handle(image), generation,
                       requested = this->*generation](const SpritePtr& sprite) {
        if (this->*generation == requested)
            Widgets::ShowSprite(*image, sprite);
    };
    SpriteLoader::LoadAsync(address).Then(WhileAlive(this, show));
}

void CGGalleryPanel::FillTiles() {
    for (int index = 0; index < std::ssize(_view.tiles); ++index) {
        const Tile& tile = _view.tiles[index];
        tile.button->GetNode().SetActive(index < VisibleCount());
        if (index >= VisibleCount()) {
            Widgets::ShowSprite(*tile.thumbnail, nullptr);
            continue;
        }
        tile.name->text = _entries[index].name;
        // All tiles load under one generation, raised once in OnOpen; raising it for each tile
        // would discard the tiles before it.
        LoadInto(*tile.thumbnail, _entries[index].address, &CGGalleryPanel::_listGeneration);
    }
}

// Neighbours outside the pictures become the back button. With 5 pictures, right from tile 4 asks
// for tile 5 and lands on back, as does left from tile 0. This must run after the entries are
// read.
void CGGalleryPanel::LinkTiles() {
    for (int index = 0; index < VisibleCount(); ++index)
        TileOrBack(index).navigation = {.mode = Navigation::Mode::Explicit,
                                        .left = TileOrBack(index - 1),
                                        .right = TileOrBack(index + 1),
                                        .up = TileOrBack(index - Columns),
                                        .down = TileOrBack(index + Columns)};
    _view.back->navigation = {.mode = Navigation::Mode::Explicit, .right = TileOrBack(0), .down = TileOrBack(0)};
}

Button& CGGalleryPanel::TileOrBack(int index) const {
    return index >= 0 && index < VisibleCount() ? *_view.tiles.at(index).button : *_view.back;
}

// The places are the tiles in order and then the back button. With 5 pictures there are 6 places:
// a step on from back is (5 + 1 + 6) % 6 = 0, a step back from tile 0 is 5. Focus that is on no
// tile counts as being on back.
void CGGalleryPanel::CycleFocus(int step) {
    int position = 0;
    while (position < VisibleCount() && &TileOrBack(position).GetNode() != Focus::Current())
        ++position;
    const int places = VisibleCount() + 1;
    Focus::Set(TileOrBack((position + step + places) % places));
}

// Also turns the page while the viewer is open, so everything set here must be right for both
// cases.
void CGGalleryPanel::OpenPicture(int index) {
    if (!IsOpen() || GuideHelpOverlay::BlocksInput() || index < 0 || index >= VisibleCount())
        return;
    _viewing = index;
    _viewerOpenedFrame = Time::Frame();
    _view.listRoot->SetActive(false);
    _view.viewerRoot->SetActive(true);
    _view.previous->interactable = _view.next->interactable = VisibleCount() > 1;
    _view.viewerTitle->text = fmt::format("{}   {} / {}", _entries[index].name, index + 1, VisibleCount());
    // Raised before the load, so that the previous picture cannot arrive over this one.
    ++_viewerGeneration;
    LoadInto(*_view.viewerImage, _entries[index].address, &CGGalleryPanel::_viewerGeneration);
    Focus::Set(*_view.viewerBack);
}

void CGGalleryPanel::Move(int direction) {
    // The count is added before the remainder to keep it from going negative: of 5 pictures, back
    // from 0 gives (0 - 1 + 5) % 5 = 4.
    if (IsViewing() && VisibleCount() > 1)
        OpenPicture((_viewing + direction + VisibleCount()) % VisibleCount());
}

void CGGalleryPanel::ReturnToList() {
    if (GuideHelpOverlay::BlocksInput())
        return;
    // The index is kept past the reset so that the focus returns to the tile of the last picture
    // seen, which may not be the one first opened.
    const int viewed = std::exchange(_viewing, -1);
    ++_viewerGeneration;
    _view.viewerRoot->SetActive(false);
    _view.listRoot->SetActive(true);
    Widgets::ShowSprite(*_view.viewerImage, nullptr);
    Focus::Set(TileOrBack(viewed));
}

} // namespace dungeon
