#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class CraftBlock;
class PopUp;

/// The two hints on the axe blocks after the tutorial, while only the first axe is built: the strong axe's block gets a
/// bubble of its own, the axe's block shows its own bubble. Once the axe is upgraded it switches itself off.
class craftBlock_GoToButton : public Component {
public:
    static constexpr const char* kAxeLevelKey = "craft_lvl_1";

    // Set by the scene.
    Template<PopUp> _popUpTemplate;
    Ref<PopUp> _mainHintOnBtn;
    Ref<CraftBlock> _craftBlock;
    Ref<SceneObject> _objectMoveToBtn;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<PopUp> _hint;
};
