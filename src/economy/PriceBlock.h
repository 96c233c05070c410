#pragma once

#include "platform/scene/Component.h"

class Image;
class Text;

/// The label of one price slot in a craft block: the resource's icon and the amount. Set in the block's template.
class PriceBlock : public Component {
public:
    Ref<Image> Icon;
    Ref<::Text> Text;
};
