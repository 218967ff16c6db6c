#include "suggest/suggest_command.h"

#include <algorithm>

#include "model/column.h"
#include "model/row_steps.h"
#include "suggest/english_name_suggester.h"

namespace musictidy {

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

class SuggestRun {
public:
    SuggestRun(MusicList& list, const Places& places, const SuggestPreview* preview)
        : list_(list), preview_(preview), suggester_(places) {
        counts_.dry_run = preview != nullptr;
    }

    void Row(int row) {
        Fill(row, Column::kBareName, Column::kEnglishFileName, NameKind::kTitle,
             counts_.file_names_filled);
        Fill(row, Column::kArtist, Column::kEnglishArtist, NameKind::kArtist,
             counts_.artists_filled);
    }

    const SuggestCounts& Counts() const { return counts_; }
    void Stopped() { counts_.stopped = true; }
    bool HasDictionaries() const { return suggester_.HasDictionaries(); }

private:
    void Fill(int row, int source_column, int target_column, NameKind kind, int& filled) {
        const std::string& source = list_.Cell(source_column, row);
        if (!IsBlank(list_.Cell(target_column, row)) || IsBlank(source)) {
            return;
        }
        std::optional<std::string> suggestion = suggester_.Suggest(source, kind);
        if (!suggestion) {
            ++counts_.not_romanised;
        } else {
            ++filled;
        }
        if (preview_ != nullptr) {
            if (preview_->report_fill) {
                preview_->report_fill({row, target_column, source, std::move(suggestion)});
            }
        } else if (suggestion) {
            list_.SetCell(target_column, row, std::move(*suggestion));
        }
    }

    MusicList& list_;
    const SuggestPreview* preview_;
    EnglishNameSuggester suggester_;
    SuggestCounts counts_;
};

SuggestCounts Suggest(MusicList& list, CommandUi& ui, const Places& places,
                      const SuggestPreview* preview, RowRange rows) {
    const int first = std::max(rows.first, 1);
    const int last = std::min(rows.last, list.RowCount() - 1);
    // The dictionary loads before the first row, so a failure changes nothing.
    SuggestRun run(list, places, preview);
    RowSteps steps(ui, last - first + 1);
    if (steps.Run(first, last, [&run](int row) { run.Row(row); }) != 0) {
        run.Stopped();  // what is filled stays filled
    }
    ui.Tell({.kind = Notice::Kind::kSuggestFinished, .details = run.Counts()});
    if (!run.HasDictionaries()) {
        ui.Tell({.kind = Notice::Kind::kNoDictionaries});
    }
    return run.Counts();
}

}  // namespace

SuggestCounts SuggestCommand(MusicList& list, CommandUi& ui, const Places& places, RowRange rows) {
    return Suggest(list, ui, places, nullptr, rows);
}

SuggestCounts SuggestCommand(MusicList& list, CommandUi& ui, const Places& places,
                             const SuggestPreview& preview, RowRange rows) {
    return Suggest(list, ui, places, &preview, rows);
}

}  // namespace musictidy
