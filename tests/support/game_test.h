// Game-level test fixture: fresh store, fixed clock, seeded random, host Java part, asset roots,
// the string pool deciphered and the text tables loaded.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/local_clock.h"
#include "engine/platform/log.h"
#include "game/app/java_bridge.h"

namespace testsupport {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    game::HostJavaPart& java() { return *java_; }
    // Every log line since the test began; true when one contains `part`.
    const std::vector<std::string>& logLines() const { return logs_; }
    bool logged(const std::string& part) const;
    void clearLog() { logs_.clear(); }
    // A fresh folder for files the test writes; removed at the end.
    const std::string& tempDir();
    static engine::LocalDateTime dateTime(int year, int month, int day, int hour = 12, int minute = 0,
                                          int second = 0);

private:
    std::shared_ptr<game::HostJavaPart> java_;
    std::vector<std::string> logs_;
    int sink_ = -1;
    std::string temp_;
};

}  // namespace testsupport
