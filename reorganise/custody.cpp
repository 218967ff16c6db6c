/*
 * Collects, from the undo journals newer than a given one, the file each later undo put back at
 * each path. After builds that map once from the journal folder, and Vouches only looks it up.
 */
#include "reorganise/custody.h"

#include <algorithm>
#include <vector>

#include "platform/command_error.h"
#include "platform/path_text.h"
#include "reorganise/journal_reader.h"
#include "reorganise/undo_refused.h"

namespace musictidy {

Custody Custody::After(const std::string& journal_folder, const std::string& journal_path) {
    Custody custody;
    const std::vector<std::string> journals = JournalFiles(journal_folder);
    const auto name = [](const std::string& path) { return PathFromUtf8(path).filename(); };
    auto newer = std::find_if(journals.begin(), journals.end(), [&](const std::string& journal) {
        return name(journal) == name(journal_path);
    });
    // A journal path that is not among the folder's journals leaves nothing vouched for.
    if (newer == journals.end()) {
        return custody;
    }
    // Oldest first: where two runs put files back at one place, the later one's stands.
    for (++newer; newer != journals.end(); ++newer) {
        try {
            for (const JournalMove& move : ReadJournal(*newer).moves) {
                if (move.back && move.back_identity) {
                    // insert_or_assign lets a newer journal's put-back replace an older one at the
                    // same path.
                    custody.put_back_.insert_or_assign(move.old_path, *move.back_identity);
                }
            }
        } catch (const CommandError&) {
            // A journal that cannot be read vouches for nothing.
        } catch (const UndoRefused&) {
        }
    }
    return custody;
}

bool Custody::Vouches(const std::string& path, const FileIdentity& found) const {
    const auto put_back = put_back_.find(path);
    return put_back != put_back_.end() && SameFile(put_back->second, found, FileNumbersKept(path));
}

}  // namespace musictidy
