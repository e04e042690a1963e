// Shared ground of the sales' screen tests: a quiet home at level 40, a child by name, a text's string.
#pragma once
#include <string>

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/ui/text.h"

namespace game::sales_test {

inline std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    return "?";
}

class SaleScreensTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 40);
        for (const char* key : {"merge_guide", "level_quest", "monthly_guide", "WelcomePack"}) store().setInt(key, 3);
    }
    void TearDown() override {
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    template <class T>
    T* named(const std::string& name) { return dynamic_cast<T*>(scene()->getChildByName(name)); }
};

}  // namespace game::sales_test
