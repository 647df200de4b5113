// One save of the settings, with the player name given, in the working
// directory: the process that the save test fails or kills at each of its
// system calls.
#include "services/settings_file.h"
#include "services/settings_values.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    services::PlayerName = argv[1];
    services::SaveSettings();
    return 0;
}
