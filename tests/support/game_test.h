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
    // From here on the player's store is a file in tempDir(), so that relaunch() finds it again.
    void useStoreFile();
    // The app killed between two frames and started again: what the last frame committed is all
    // that survives. Every process-wide state is reset, the store reopened from its file, the
    // fixture's services set up again and a fresh scene run; the clock goes on where it was.
    void relaunch();
    static engine::LocalDateTime dateTime(int year, int month, int day, int hour = 12, int minute = 0,
                                          int second = 0);

private:
    std::shared_ptr<game::HostJavaPart> java_;
    std::string temp_;
};

}  // namespace testsupport
