#include "platform/host/Device.h"

#include "platform/core/Content.h"
#include "platform/core/Pool.h"
#include "platform/scene/Template.h"
