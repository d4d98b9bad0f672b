#pragma once

namespace dungeon {

// The layers of the game scene's screens, from back to front.
enum class UILayer { Bottom, Normal, Popup, Modal, Top };

} // namespace dungeon
