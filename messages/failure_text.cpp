#include "messages/failure_text.h"

#include <string_view>
#include <utility>

namespace musictidy {

namespace {

// The fixed parts of the failures' texts; the longer first where one holds another.
constexpr std::pair<std::string_view, std::string_view> kFixedParts[] = {
    {"指定されたパスが見つかりません", "The system cannot find the path specified"},
    {"指定されたファイルが見つかりません", "The system cannot find the file specified"},
    {"指定されたファイルは既に存在します", "The file exists"},
    {"パスに無効な文字が含まれています", "Illegal characters in path"},
    {"パスの形式がサポートされていません", "The given path's format is not supported"},
    {"ドライブが見つかりません", "Could not find the drive"},
    {"\" を作成できません。", "\" cannot be created. "},
    {"\" を開けません。", "\" cannot be opened. "},
    {"ファイル \"", "The file \""},
    {"ストリームへの書き込みエラー", "Error writing to the stream"},
    {"Unicode 文字のマッピングがターゲットのマルチバイト コード ページに存在しません",
     "No mapping for the Unicode character exists in the target multi-byte code page"},
    {"辞書が UTF-8 ではありません", "the dictionary is not in UTF-8"},
    {"英語名の補完に使う辞書（MeCab の IPADIC、UTF-8 版）を読み込めませんでした。",
     "The dictionary the suggestions use (MeCab's IPADIC, UTF-8) could not be loaded."},
    {"英語名の補完に使う辞書（MeCab の IPADIC、UTF-8 版）が見つかりません。"
     "プログラムと同じ場所の dic フォルダに入れてください。",
     "The dictionary the suggestions use (MeCab's IPADIC, UTF-8) was not found: put it in "
     "the dic folder beside the program."},
};

}  // namespace

std::string FailureText(const std::string& message, Language language) {
    if (language == Language::kJapanese) {
        return message;
    }
    std::string text = message;
    for (const auto& [japanese, english] : kFixedParts) {
        for (std::size_t at = text.find(japanese); at != std::string::npos;
             at = text.find(japanese, at + english.size())) {
            text.replace(at, japanese.size(), english);
        }
    }
    return text;
}

}  // namespace musictidy
