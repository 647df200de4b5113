// The online score table and its placeholders.
#include "services/online_table.h"

#include "platform/state_registry.h"

namespace services {

// Defines the four columns of the online table and registers them with the platform's state
// registry. Each row of each column is registered as dump text under a name such as
// "OnlineScores[3]", and a reset puts every row back to its placeholders.
OnlineColumn OnlineNames, OnlineScores, OnlineLevels, OnlineSpare;

void PutOnlinePlaceholders() {
    OnlineNames.fill(std::string(kOnlineNamePlaceholder));
    OnlineScores.fill(std::string(kOnlineScorePlaceholder));
    OnlineLevels.fill(std::string(kOnlineLevelPlaceholder));
    OnlineSpare.fill(std::string(kOnlineSparePlaceholder));
}

namespace {

const platform::StateRegistration kRegistration("services/online_table", [] {
    struct Column {
        const char* name;
        const OnlineColumn& texts;
    };
    // Rows are named from 0, so each column gives names [0] to [9].
    for (const Column& column : {Column{"OnlineNames", OnlineNames}, Column{"OnlineScores", OnlineScores},
                                 Column{"OnlineLevels", OnlineLevels}, Column{"OnlineSpare", OnlineSpare}})
        for (std::size_t row = 0; row < kOnlineRows; ++row)
            platform::RegisterDumpText(std::string(column.name) + "[" + std::to_string(row) + "]",
                                       column.texts[row]);
    platform::RegisterReset(PutOnlinePlaceholders);
});

}  // namespace
}  // namespace services
