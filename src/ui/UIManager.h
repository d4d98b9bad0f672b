#pragma once

#include "engine/ClassName.h"
#include "ui/PanelBase.h"
#include "ui/UILayer.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class Image;
} // namespace engine

namespace dungeon {

// The screens of the game scene. It creates them by class name, keeps the stack of open ones, lays the blocker under
// the topmost modal one, keeps the left column's screens from overlapping and passes the back key along.
class UIManager : public engine::Component {
public:
    struct PanelConfig {
        std::string panelName; // the screen's class name
        std::function<PanelBase&(engine::Node& parent)> build;
        UILayer layer = UILayer::Normal;
        bool preload = false;

        template <class T>
        static PanelConfig For(UILayer layer, bool preload = false) {
            return {engine::ClassName<T>(), &T::Build, layer, preload};
        }
    };

    struct View {
        engine::Handle<engine::Node> panelRoot;
        std::vector<engine::Handle<engine::Node>> layers; // by UILayer
        engine::Handle<engine::Image> modalBlocker;
        bool listenEscapeInUpdate = true;
    };

    UIManager(std::vector<PanelConfig> configs, View view);

    // None outside the game scene.
    static UIManager* Instance();

    const std::vector<PanelConfig>& Configs() const { return _configs; }
    engine::Node* PanelRoot() const { return _view.panelRoot; }
    engine::Canvas* RootCanvas() const;
    // The one in front is last.
    const std::vector<engine::Handle<PanelBase>>& OpenStack() const { return _openStack; }
    // The newest open screen, if any.
    PanelBase* TopPanel() const;
    // Some overlay, on the left or not, keeps input from the talk screen and the HUD.
    bool HasLeftOverlay() const;
    // The class name of the screen that the left column shows; empty when there is none.
    std::string CurrentLeftPanelName() const;
    // The frame in which a modal screen last closed or the back key was used. Screens ignore a click in that frame.
    int LastModalCloseFrame() const { return _lastModalCloseFrame; }

    template <class T>
    T* Open(const std::any& data = {}) {
        return dynamic_cast<T*>(Open(engine::ClassName<T>(), data));
    }
    template <class T>
    void Close() {
        Close(Cached(engine::ClassName<T>()));
    }
    // Never creates the screen.
    template <class T>
    T* Get() const {
        return dynamic_cast<T*>(Cached(engine::ClassName<T>()));
    }
    template <class T>
    bool IsOpen() const {
        const PanelBase* panel = Cached(engine::ClassName<T>());
        return panel && panel->IsOpen();
    }
    template <class T>
    void Refresh() {
        if (IsOpen<T>())
            Cached(engine::ClassName<T>())->OnRefresh({});
    }

    // The screen when there is a panel manager and it has the screen open.
    template <class T>
    static T* Showing() {
        const UIManager* manager = Instance();
        return manager && manager->IsOpen<T>() ? manager->Get<T>() : nullptr;
    }

    PanelBase* Open(const std::string& panelName, const std::any& data = {});
    void Close(PanelBase* panel);
    void CloseTop();
    void CloseAll();
    void RefreshAll();

    void HandleEscape();
    void ConsumeModalCloseInput();

    // For a screen that lives inside another: `visualRoot` is shown and hidden in its place.
    void RegisterEmbedded(PanelBase& panel, engine::Node& visualRoot);

    void ClosePreparationViews();
    // Opens the monster shop so that leaving it leads back to the altar.
    void OpenAltarMonsterShop();
    void NotifyShopRootSwitch();
    void ReturnFromShop();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    using Panels = std::vector<engine::Handle<PanelBase>>;

    void ReadConfigs();
    void PrepareBlocker();
    void Preload();
    engine::Node& LayerRoot(UILayer layer) const;
    PanelBase* Cached(const std::string& panelName) const;
    PanelBase* GetOrCreate(const std::string& panelName);
    PanelBase& Create(const PanelConfig& config);
    engine::Node& VisualRoot(const PanelBase& panel) const;
    bool IsVisibleLeftPanel(const PanelBase* panel) const;

    void MakeRoomOnTheLeft(const PanelBase& opening);
    void CoverLeftPanels(const PanelBase& opening);
    void ClosePopUps();
    void PushOnStack(PanelBase& panel);
    void RemoveFromStack(const PanelBase& panel);
    void UpdateBlocker();
    void OnBlockerClicked();

    std::vector<PanelConfig> _configs;
    View _view;
    std::map<std::string, PanelConfig> _configMap;
    mutable std::map<std::string, engine::Handle<PanelBase>> _cache;
    Panels _openStack;
    // Both by class name.
    std::map<std::string, Panels> _coveredLeft;
    std::map<std::string, engine::Handle<engine::Node>> _embeddedRoots;
    float _modalAlpha = 1;
    int _handledEscapeFrame = -1;
    int _lastModalCloseFrame = -1;
    bool _openingAltarChild = false;
    bool _returnToAltar = false;
};

} // namespace dungeon
