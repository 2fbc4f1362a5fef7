// What a program asks of the desktop besides a window: its folders, and a way to report that it cannot go on.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct UserFolders {
    std::filesystem::path data;
    std::filesystem::path state;
    std::filesystem::path config;
};

/// The program's folders under the XDG base directories. Nothing is created. Throws FatalError without a home.
UserFolders user_folders(std::string_view program);

/// share/<program> beside the bin folder that the running program is in, in the build tree and installed alike.
std::filesystem::path asset_folder(std::string_view program);

/// Starts SDL's video on a real display. Throws FatalError when there is none.
class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
};

/// Shows a message box and waits for it to be dismissed. Does nothing without a display.
void show_error_box(const std::string& title, const std::string& message);

}  // namespace engine
