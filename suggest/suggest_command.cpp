#include "suggest/suggest_command.h"

#include <algorithm>

#include "suggest/english_name_suggester.h"

namespace musictidy {

namespace {

constexpr int kNameColumn = 2;
constexpr int kEnglishNameColumn = 3;
constexpr int kEnglishArtistColumn = 4;
constexpr int kArtistColumn = 5;

constexpr const char* kWithoutDictionaries =
    "人名と外来語の辞書（ENAMDICT と EDICT）が見つからなかったため、MeCab "
    "の読みだけで補完しました。人名の読みとカタカナ英語はローマ字のままのことがあります。";

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

class SuggestRun {
public:
    SuggestRun(MusicList& list, const SuggestPreview* preview) : list_(list), preview_(preview) {}

    void Row(int row) {
        Fill(row, kNameColumn, kEnglishNameColumn, NameKind::kTitle, counts_.file_names_filled);
        Fill(row, kArtistColumn, kEnglishArtistColumn, NameKind::kArtist, counts_.artists_filled);
    }

    const SuggestCounts& Counts() const { return counts_; }
    bool HasDictionaries() const { return suggester_.HasDictionaries(); }

    std::string Summary() const {
        const std::string heading = preview_ != nullptr
                                        ? "英語名の補完を試しました（一覧は変えていません）。"
                                        : "英語名を補完しました。";
        return heading + "\r\n英語ファイル名：" + std::to_string(counts_.file_names_filled) +
               "件\r\n英語アーティスト名：" + std::to_string(counts_.artists_filled) +
               "件\r\nローマ字にできなかった名前：" + std::to_string(counts_.not_romanised) + "件";
    }

private:
    void Fill(int row, int source_column, int target_column, NameKind kind, int& filled) {
        const std::string& source = list_.Cell(source_column, row);
        if (!IsBlank(list_.Cell(target_column, row)) || IsBlank(source)) {
            return;
        }
        const char* const what =
            target_column == kEnglishNameColumn ? "English file name" : "English artist";
        const std::string where = "row " + std::to_string(row) + " " + what + ": ";
        std::optional<std::string> suggestion = suggester_.Suggest(source, kind);
        if (!suggestion) {
            ++counts_.not_romanised;
            Report("skip " + where + source + ": cannot romanise");
            return;
        }
        ++filled;
        Report("fill " + where + source + " -> " + *suggestion);
        if (preview_ == nullptr) {
            list_.SetCell(target_column, row, std::move(*suggestion));
        }
    }

    void Report(const std::string& line) const {
        if (preview_ != nullptr && preview_->report_line) {
            preview_->report_line(line);
        }
    }

    MusicList& list_;
    const SuggestPreview* preview_;
    EnglishNameSuggester suggester_;
    SuggestCounts counts_;
};

SuggestCounts Suggest(MusicList& list, CommandUi& ui, const SuggestPreview* preview,
                      RowRange rows) {
    const int first = std::max(rows.first, 1);
    const int last = std::min(rows.last, list.RowCount() - 1);
    // The dictionary loads before the first row, so a failure changes nothing.
    SuggestRun run(list, preview);
    ui.SetProgressRange(std::max(last - first + 1, 1));
    for (int row = first; row <= last; ++row) {
        ui.SetProgressPosition(row - first + 1);
        ui.ProcessEvents();
        run.Row(row);
    }
    ui.ShowMessage(run.Summary());
    if (!run.HasDictionaries()) {
        ui.ShowMessage(kWithoutDictionaries);
    }
    return run.Counts();
}

}  // namespace

SuggestCounts SuggestCommand(MusicList& list, CommandUi& ui, RowRange rows) {
    return Suggest(list, ui, nullptr, rows);
}

SuggestCounts SuggestCommand(MusicList& list, CommandUi& ui, const SuggestPreview& preview,
                             RowRange rows) {
    return Suggest(list, ui, &preview, rows);
}

}  // namespace musictidy
