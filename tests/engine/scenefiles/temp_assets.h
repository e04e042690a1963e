// A throw-away asset root for tests that write their own scene, skeleton and particle files.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/files.h"

namespace testsupport {

// Makes a fresh folder under the system's temporary directory and adds it to the engine's file
// roots, so tests can load what they write there by relative name. The process id and a counter
// keep folders apart between and within runs; the folder is deleted with the object.
class TempAssets {
public:
    TempAssets() {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("scenefx-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dir_);
        engine::Files::instance().addRoot(dir_.string());
    }
    ~TempAssets() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void write(const std::string& name, const std::string& text) const {
        auto path = dir_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void remove(const std::string& name) const { std::filesystem::remove(dir_ / name); }

private:
    std::filesystem::path dir_;
};

}  // namespace testsupport
