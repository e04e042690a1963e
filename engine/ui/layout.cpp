// Layout: a panel widget.
#include "engine/ui/layout.h"

namespace engine::ui {

RefPtr<Layout> Layout::create() { return RefPtr<Layout>(new Layout()); }

Layout::Layout() {
    // Panels place their lower-left corner, as scene files lay them out.
    setAnchorPoint({0, 0});
}

}  // namespace engine::ui
