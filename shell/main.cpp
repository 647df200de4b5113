// The game: its command line, its settings folder, the real window, then the program.
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/window_backend.h"
#include "shell/command_line.h"
#include "shell/settings_folder.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (auto status = shell::AnswerCommandLine(arguments, std::cout, std::cerr)) return *status;
    shell::EnterSettingsFolder();
    platform::InstallBackend(std::make_unique<platform::WindowBackend>());
    return shell::RunProgram();
}
