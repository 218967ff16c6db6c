#include "listfile/list_write_back.h"

#include "listfile/list_file_writer.h"
#include "platform/append_only_file.h"
#include "platform/command_error.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"

namespace musictidy {

namespace {

bool RewriteLosesNothing(const std::string& list_file, std::string_view as_loaded) {
    const FileReadResult file = ReadWholeFile(list_file);
    return file.ok() && file.bytes == as_loaded;
}

// "list.csv" gives "list.<tag>.csv", or the first of "list.<tag>-2.csv", ...
// that names nothing yet. The name is taken at once by an empty file made only
// when nothing is there, so nothing that appears meanwhile is ever replaced.
std::string ClaimNameBeside(const std::string& list_file, std::string_view tag) {
    const std::string_view extension = ExtensionOf(list_file);
    const std::string stem(list_file.substr(0, list_file.size() - extension.size()));
    const std::string suffix = extension.empty() ? std::string(".csv") : std::string(extension);
    for (int number = 1;; ++number) {
        std::string candidate = stem;
        candidate.append(".").append(tag);
        if (number > 1) {
            candidate.append("-").append(std::to_string(number));
        }
        candidate.append(suffix);
        if (EntryExists(candidate)) {
            continue;
        }
        AppendOnlyFile claim(candidate, AppendOnlyFile::Mode::kCreateNew);
        if (claim.OpenError() == 0) {
            return candidate;
        }
        if (EntryExists(candidate)) {
            continue;  // taken between the look and the claim
        }
        throw CommandError("ファイル \"" + candidate + "\" を作成できません。" +
                           SystemErrorText(claim.OpenError()));
    }
}

}  // namespace

ListWriteBack WriteListBack(const std::string& list_file, std::string_view as_loaded,
                            const MusicList& changed, std::string_view tag) {
    ListWriteBack written;
    written.in_place = RewriteLosesNothing(list_file, as_loaded);
    written.path = written.in_place ? list_file : ClaimNameBeside(list_file, tag);
    const FileWriteResult result = WriteFileAtomically(written.path, WriteListFile(changed));
    switch (result.failure) {
        case FileWriteFailure::kNone:
            break;
        case FileWriteFailure::kCreate:
            throw CommandError("ファイル \"" + written.path + "\" を作成できません。" +
                               SystemErrorText(result.error));
        case FileWriteFailure::kWrite:
            throw CommandError("ストリームへの書き込みエラー: " + SystemErrorText(result.error));
    }
    return written;
}

}  // namespace musictidy
