/*
 * Keeps the user's name order as a one-line file in the state folder. Reading compares the whole
 * file with the given-first line, so a missing file, an unreadable one or any other content means
 * family name first. Writing creates the folder and writes through WriteFileAtomically, returning
 * empty text when done and a system message otherwise.
 */
#include "model/name_order.h"

#include <cerrno>

#include "platform/command_error.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"

namespace musictidy {

namespace {

constexpr std::string_view kGivenFirst = "given name first\n";
constexpr std::string_view kFamilyFirst = "family name first\n";

std::string OrderFile(const std::string& state_folder) {
    return AppendToFolder(state_folder, "name-order.txt");
}

}  // namespace

NameOrder RememberedNameOrder(const std::string& state_folder) {
    if (state_folder.empty()) {
        return NameOrder::kFamilyFirst;
    }
    const FileReadResult read = ReadWholeFile(OrderFile(state_folder));
    return read.ok() && read.bytes == kGivenFirst ? NameOrder::kGivenFirst
                                                  : NameOrder::kFamilyFirst;
}

std::string RememberNameOrder(const std::string& state_folder, NameOrder order) {
    if (state_folder.empty()) {
        // With no state folder the failure is worded as the system's text for ENOENT.
        return SystemErrorText(ENOENT);
    }
    try {
        CreateFolders(state_folder);
    } catch (const CommandError& error) {
        return error.Message();
    }
    const FileWriteResult written = WriteFileAtomically(
        OrderFile(state_folder), order == NameOrder::kGivenFirst ? kGivenFirst : kFamilyFirst);
    return written.ok() ? std::string() : SystemErrorText(written.error);
}

}  // namespace musictidy
