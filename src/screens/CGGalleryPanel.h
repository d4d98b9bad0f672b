#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/CGGalleryProgress.h"
#include "ui/PanelBase.h"

namespace dungeon {

// The title screen's gallery: the unlocked ending pictures as tiles, and a viewer for one at a time. It is no screen
// of the panel manager, and makes its one instance from a template.
class CGGalleryPanel : public PanelBase {
public:
    static constexpr const char* TemplatePath = "UI/CGGalleryPanel";
    static constexpr int Columns = 4;

    struct Tile {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Image> thumbnail;
        engine::Handle<engine::Text> name;
    };

    struct View {
        engine::Handle<engine::Node> listRoot, viewerRoot;
        std::vector<Tile> tiles;
        engine::Handle<engine::Text> count, empty, viewerTitle;
        engine::Handle<engine::Image> viewerImage;
        engine::Handle<engine::Button> back, viewerBack, previous, next;
    };

    // The template for TemplatePath. It has a canvas of its own, and is a root when there is no parent.
    static engine::Node& Build(engine::Node* parent);

    static void Show();
    static bool IsShowing();
    // Also in the frame in which it closed.
    static bool BlocksInput();
    // True when the gallery used the back key. One press acts once, whoever asks first.
    static bool HandleEscape();

    explicit CGGalleryPanel(View view) : _view(std::move(view)) {}

    int VisibleCount() const { return static_cast<int>(_entries.size()); }
    bool IsViewing() const { return _viewing >= 0; }
    // Empty in the list.
    std::string ViewedAddress() const;

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;
    bool OnEscapePressed() override;

protected:
    void OnUpdate() override;

private:
    void LoadInto(engine::Image& image, const std::string& address, int CGGalleryPanel::*generation);
    void FillTiles();
    void LinkTiles();
    // The back button stands for every index that has no picture.
    engine::Button& TileOrBack(int index) const;
    void CycleFocus(int step);
    void OpenPicture(int index);
    void Move(int direction);
    void ReturnToList();

    View _view;
    std::vector<CGGalleryProgress::Entry> _entries;
    int _viewing = -1;
    int _listGeneration = 0;
    int _viewerGeneration = 0;
    int _viewerOpenedFrame = -1;
    engine::Handle<engine::Node> _previousSelection;
};

} // namespace dungeon
