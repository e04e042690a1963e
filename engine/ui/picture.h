// Size of a picture named by file or by sprite frame, for widgets that take their size from it.
#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/ui/widget.h"

namespace engine::ui {

// Zero when the picture is unknown (widgets then keep their size).
Size pictureSizeOf(const std::string& name, TextureResType type);

}  // namespace engine::ui
