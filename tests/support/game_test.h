// Game-level test fixture: the engine fixture plus the host Java part, the asset roots (the build's
// enciphered assets first), the string pool deciphered and the text tables loaded.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine_test.h"
#include "game/app/java_bridge.h"

namespace testsupport {

class GameTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    game::HostJavaPart& java() { return *java_; }
    // A fresh folder for files the test writes; removed at the end.
    const std::string& tempDir();
    static engine::LocalDateTime dateTime(int year, int month, int day, int hour = 12, int minute = 0,
                                          int second = 0);

private:
    std::shared_ptr<game::HostJavaPart> java_;
    std::string temp_;
};

}  // namespace testsupport
