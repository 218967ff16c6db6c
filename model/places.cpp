#include "model/places.h"

#include "platform/path_rules.h"
#include "platform/state_folder.h"

namespace musictidy {

Places FindPlaces() {
    Places places;
    places.state_folder = ProgramStateFolder();
    if (!places.state_folder.empty()) {
        places.journal_folder = AppendToFolder(places.state_folder, "journal");
    }
    if (const std::string data = ProgramDataFolder(); !data.empty()) {
        places.names_file = AppendToFolder(data, "names.tsv");
    }
    return places;
}

}  // namespace musictidy
