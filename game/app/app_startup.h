// AppStartup: the application object the engine calls on launch, background and foreground.
#pragma once
#include <string>

#include "engine/base/math.h"

namespace game {

class AppStartup {
public:
    static AppStartup& instance();

    // Launch, steps 1 to 9 in order, then the house-ad table. False when no first scene could run.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();   // pauses audio and animation, commits the store
    void applicationWillEnterForeground();  // resumes them

    // Parts of the launch, in order (public so tests and the host can drive them one by one).
    void setUpScreen();     // steps 1 to 4
    void countLaunch();     // steps 6 and 7
    void setThemesAndPreload();  // step 8

    // The visible screen size stored at step 8.
    static engine::Size visibleScreenSize();
};

// Start-up's texts, exactly as sent: "game_install" fields and "game_start" fields.
std::string gameInstallFields(int language, int designWidth);
std::string gameStartFields(int launches, long long secondsSinceFirst, int level, int language, int version);

}  // namespace game
