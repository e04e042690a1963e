// Draws the screen with cairo: what each node shows, where, and what a tap on a button would do.
#include "snapshot.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <vector>

#include "engine/core/director.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/level/card_node.h"
#include "game/progress/guide/guide_overlay.h"
#include "host_commands.h"
#include "screen.h"

namespace host {
namespace {

// Paints a plain picture of the scene into a PNG file: boxes, names and texts in place of the real
// artwork. drawSnapshot sizes the surface and hands the nodes to drawNode in draw order, so later
// nodes paint over earlier ones, and drawGuide comes last to lie on top. The drawing helpers place
// their shapes through Frame, where one world unit is one pixel. Button frames take their colour
// from forecastTap, so the picture agrees with what the tap forecast says.
struct Frame {
    engine::Vec2 origin;
    float width, height;
    // A world point to picture pixels (y down).
    void map(engine::Vec2 world, double& x, double& y) const {
        // World y grows upwards and picture y downwards. With height 720 and an origin y of 10,
        // world y 700 becomes 720 - 690 = 30, near the top.
        x = world.x - origin.x;
        y = height - (world.y - origin.y);
    }
};

void colour(cairo_t* cr, SnapshotColour c, double alpha = 1) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha); }

// The node's content box as the picture shows it (rotation and scale included).
void boxPath(cairo_t* cr, const Frame& f, const engine::Node* n) {
    const engine::Size& s = n->getContentSize();
    // Listed in order around the box; a crossing order would draw a bow tie. The path is left in
    // the context for the caller to fill or stroke.
    const engine::Vec2 corners[] = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
    for (int i = 0; i < 4; ++i) {
        double x, y;
        f.map(n->convertToWorldSpace(corners[i]), x, y);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

bool hasBox(const engine::Node* n) { return n->getContentSize().width > 0 && n->getContentSize().height > 0; }

void label(cairo_t* cr, const Frame& f, const engine::Node* n, const std::string& text, double size, bool centred) {
    const engine::Size& s = n->getContentSize();
    double x, y;
    // Without centring, the anchor is the node's top left corner, which is (0, height) in its own
    // y-up space.
    f.map(n->convertToWorldSpace(centred ? engine::Vec2{s.width / 2, s.height / 2} : engine::Vec2{0, s.height}), x, y);
    // The size has to be set before the text is measured, or the extents would belong to the
    // previous size.
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // The bearings lead from the pen position to the inked box, so taking them off centres the ink
    // and not the baseline. For ink 10 high with a y bearing of -10 around y 100, the pen goes to
    // 100 - 5 + 10 = 105 and the ink covers 95 to 105.
    if (centred) cairo_move_to(cr, x - ext.width / 2 - ext.x_bearing, y - ext.height / 2 - ext.y_bearing);
    else cairo_move_to(cr, x + 2, y + size);
    cairo_show_text(cr, text.c_str());
}

std::string pictureOf(const engine::Node* n) {
    if (auto* s = dynamic_cast<const engine::Sprite*>(n))
        return s->getSpriteFrameName().empty() ? s->getTextureName() : s->getSpriteFrameName();
    if (auto* i = dynamic_cast<const engine::ui::ImageView*>(n)) return i->getTextureFile();
    return {};
}

void drawNode(cairo_t* cr, const Frame& f, engine::Node* n) {
    const double alpha = n->getDisplayedOpacity() / 255.0;
    if (alpha <= 0) return;
    // A colour layer is finished after its fill. The later tests are no chain, so one node may get
    // a box, a text and a button frame.
    if (auto* layer = dynamic_cast<engine::LayerColor*>(n); layer && hasBox(n)) {
        const engine::Color3B c = layer->getColor();
        cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
        boxPath(cr, f, n);
        cairo_fill(cr);
        return;
    }
    const std::string picture = pictureOf(n);
    if ((dynamic_cast<engine::Sprite*>(n) || dynamic_cast<engine::ui::ImageView*>(n)) && hasBox(n)) {
        // The fill is partly transparent, so nodes behind a picture still show. fill_preserve
        // keeps the path for the outline, where a plain fill would clear it.
        colour(cr, kSnapPicture, 0.55 * alpha);
        boxPath(cr, f, n);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.6, 0.75, 0.9, alpha);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (!picture.empty()) {
            cairo_set_source_rgba(cr, 0.75, 0.85, 1, alpha);
            // Just the part after the last slash is written, "ui/home/play.png" as "play.png"; a
            // name without a slash stays whole.
            label(cr, f, n, picture.substr(picture.rfind('/') == std::string::npos ? 0 : picture.rfind('/') + 1), 9, false);
        }
    }
    if (auto* card = dynamic_cast<game::CardNode*>(n); card && hasBox(n)) {
        cairo_set_source_rgba(cr, 0.95, 0.95, 0.9, alpha);
        boxPath(cr, f, n);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, alpha);
        // nodeDetails gives "card=K/2 up", and dropping five characters leaves "K/2 up" for the
        // label.
        label(cr, f, n, nodeDetails(n).substr(5), 14, true);
    }
    std::string text;
    // The fallback for a bitmap font text, which sets no size of its own here.
    float size = 20;
    if (auto* t = dynamic_cast<engine::ui::Text*>(n)) text = t->getString(), size = t->getFontSize();
    if (auto* t = dynamic_cast<engine::ui::TextBMFont*>(n)) text = t->getString();
    if (!text.empty()) {
        // cairo's plain text call does not break lines, so a text of several lines is drawn as
        // one.
        std::replace(text.begin(), text.end(), '\n', ' ');
        const engine::Color3B c = n->getDisplayedColor();
        cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
        // The clamp keeps tiny texts readable and huge ones in bounds: a size of 200 is drawn at
        // 80.
        label(cr, f, n, text, std::clamp(size, 6.0f, 80.0f), true);
    }
    if (auto* b = dynamic_cast<engine::ui::Button*>(n); b && hasBox(n)) {
        const TapForecast forecast = forecastTap(b);
        const bool enabled = b->isEnabled() && b->isAncestorsEnabled() && b->isTouchEnabled();
        // Disabled is tested first, so a button both disabled and covered gets the disabled
        // colour. The covered colour stands for any forecast other than Reaches. The frame is
        // drawn at full strength even on a faint button.
        colour(cr, !enabled ? kSnapDisabled : forecast.reaches() ? kSnapTappable : kSnapCovered);
        cairo_set_line_width(cr, 3);
        boxPath(cr, f, n);
        cairo_stroke(cr);
    }
}

void drawGuide(cairo_t* cr, const Frame& f, engine::Scene* scene) {
    std::vector<engine::Node*> order;
    scene->collectDrawOrder(order, true);
    for (engine::Node* n : order) {
        auto* guide = dynamic_cast<game::TutorialGuideLayer*>(n);
        // The null test on the catcher must come before the visibility test. A guide without a
        // visible catcher has no target to frame.
        if (!guide || !guide->catcher() || !guide->catcher()->isVisibleInTree()) continue;
        colour(cr, kSnapGuide);
        cairo_set_line_width(cr, 4);
        const double dashes[] = {8, 4};
        cairo_set_dash(cr, dashes, 2, 0);
        boxPath(cr, f, guide->catcher());
        cairo_stroke(cr);
        // The dash pattern is part of the context's state and would carry over to later strokes.
        cairo_set_dash(cr, nullptr, 0, 0);
        label(cr, f, guide->catcher(), "guide", 14, false);
    }
}

void snapshotCommand(std::istream& args, std::ostream& out) {
    std::string file, extra;
    // The second read has to fail: exactly one word is accepted, so a file name with a space in it
    // is refused.
    if (!(args >> file) || (args >> extra)) {
        out << "error: snapshot wants FILE.png\n";
        return;
    }
    std::string error;
    if (!drawSnapshot(engine::Director::instance().getRunningScene(), file, error)) out << "error: snapshot: " << error << "\n";
    else out << "snapshot: " << file << "\n";
}

const bool kRegistered = registerHostCommand(
    "snapshot", snapshotCommand,
    "FILE.png   draws the screen: pictures' rectangles and names, texts, buttons (green: a tap reaches it, "
    "orange: covered, red: disabled), the guide's target (magenta)",
    "inspect");

}  // namespace

bool drawSnapshot(engine::Scene* scene, const std::string& file, std::string& error) {
    if (!scene) {
        error = "no running scene";
        return false;
    }
    engine::Director& d = engine::Director::instance();
    // The size used when there is no view to ask.
    Frame f{{0, 0}, 1280, 720};
    if (d.getView()) {
        f.origin = d.getVisibleOrigin();
        f.width = d.getVisibleSize().width;
        f.height = d.getVisibleSize().height;
    }
    // Rounding up keeps a fractional last row, so 719.5 becomes 720. The clamp rules out an empty
    // surface and caps the memory at 8192 pixels a side.
    const int w = std::clamp(static_cast<int>(std::ceil(f.width)), 1, 8192);
    const int h = std::clamp(static_cast<int>(std::ceil(f.height)), 1, 8192);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    colour(cr, kSnapBackground);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    std::vector<engine::Node*> order;
    scene->collectDrawOrder(order, true);
    for (engine::Node* n : order) drawNode(cr, f, n);
    drawGuide(cr, f, scene);
    // The surface outlives the context because the PNG is written from it. Both must be gone
    // before cairo's static data is reset.
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    // The font caches are let go at once: a snapshot is rare, and the leak checker sees no leftovers.
    cairo_debug_reset_static_data();
    // Comes after cairo's reset, since cairo's font caches hold fontconfig objects that have to be
    // released first.
    FcFini();
    // Tested after the clean-up, so a failed write releases everything as well.
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot write ") + file + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace host
