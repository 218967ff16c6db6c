#include "suggest/suggest_command.h"

#include <algorithm>
#include <unordered_map>

#include "model/column.h"
#include "model/row_steps.h"
#include "suggest/english_name_suggester.h"
#include "suggest/folder_file_names.h"
#include "suggest/library_spellings.h"
#include "text/ascii_text.h"

namespace musictidy {

namespace {

class SuggestRun {
public:
    SuggestRun(MusicList& list, const Places& places, const SuggestPreview* preview,
               SuggestChoices choices)
        : list_(list),
          preview_(preview),
          which_(choices.which),
          name_order_(choices.name_order),
          suggester_(places),
          spellings_(list),
          file_names_(list) {
        counts_.dry_run = preview != nullptr;
        counts_.sure_only = which_ == SuggestWhich::kSureOnly;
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
        // A correction the user made first, then the reading the file's tags give, then
        // the rest: each name is suggested once.
        std::optional<Suggestion> suggestion;
        if (!suggester_.Remembers(source)) {
            suggestion = FromReadingTag(row, source, kind);
        }
        if (!suggestion) {
            suggestion = Suggested(source, kind);
        }
        if (suggestion && kind == NameKind::kArtist) {
            TakeLibrarySpelling(*suggestion);
            if (name_order_ == NameOrder::kGivenFirst) {
                GivenNameFirst(*suggestion);
            }
        }
        const bool guess = suggestion && suggestion->mark.IsGuess();
        const bool left_empty = guess && which_ == SuggestWhich::kSureOnly;
        counts_.guesses += guess ? 1 : 0;
        counts_.not_romanised += suggestion ? 0 : 1;
        filled += suggestion && !left_empty ? 1 : 0;
        if (suggestion && !left_empty && kind == NameKind::kTitle) {
            std::string distinct = file_names_.Distinct(list_, row, suggestion->text);
            suggestion->mark.numbered = distinct != suggestion->text;
            suggestion->text = std::move(distinct);
        }
        if (preview_ != nullptr) {
            if (preview_->report_fill) {
                preview_->report_fill(
                    {row, target_column, source, std::move(suggestion), left_empty});
            }
        } else if (suggestion && !left_empty) {
            list_.SetCell(target_column, row, std::move(suggestion->text));
            list_.SetMark(target_column, row, std::move(suggestion->mark));
        }
    }

    // The suggestion for a name, made once for each name: an artist's many files, and
    // an album's titles on several discs, ask again.
    std::optional<Suggestion> Suggested(const std::string& source, NameKind kind) {
        auto& made = kind == NameKind::kTitle ? titles_made_ : artists_made_;
        auto found = made.find(source);
        if (found == made.end()) {
            found = made.emplace(source, suggester_.SuggestWithSource(source, kind)).first;
        }
        return found->second;
    }

    // The suggestion the reading the row's file gives makes: for the artist, or for
    // the part of the name that is the title tag, the rest as it would be suggested
    // ("01 明日" with the title 明日 read あす: "01 Asu"). Nothing when the file gives
    // no reading of it.
    std::optional<Suggestion> FromReadingTag(int row, const std::string& source, NameKind kind) {
        const TagReadings* readings = list_.Readings(row);
        if (readings == nullptr) {
            return std::nullopt;
        }
        if (kind == NameKind::kArtist) {
            if (readings->artist_reading.empty() || source.find(';') != std::string::npos) {
                return std::nullopt;
            }
            return suggester_.SuggestWithReading(source, readings->artist_reading, kind);
        }
        const auto at = readings->title.empty() ? std::string::npos : source.find(readings->title);
        if (readings->title_reading.empty() || at == std::string::npos) {
            return std::nullopt;
        }
        auto title = suggester_.SuggestWithReading(readings->title, readings->title_reading, kind);
        if (!title) {
            return std::nullopt;
        }
        const std::string before = source.substr(0, at);
        const std::string after = source.substr(at + readings->title.size());
        std::string text;
        const std::string* const parts[] = {&before, &title->text, &after};
        for (const std::string* part : parts) {
            std::string written = *part;
            if (part != &title->text) {
                auto suggested = Suggested(*part, kind);
                if (!suggested && part->find_first_not_of(' ') != std::string::npos) {
                    return std::nullopt;  // a part that cannot be written in Latin letters
                }
                written = suggested ? suggested->text : "";
                if (suggested) {
                    title->mark.Add(suggested->mark.source);
                }
            }
            if (!written.empty()) {
                text += text.empty() ? "" : " ";
                text += written;
            }
        }
        title->text = std::move(text);
        return title;
    }

    // A person's name with the given name first: "Yamashita Tatsuro" is "Tatsuro
    // Yamashita". Other names, and several persons, as they are.
    static void GivenNameFirst(Suggestion& suggestion) {
        const std::string& text = suggestion.text;
        const auto space = text.find(' ');
        if (!suggestion.mark.person || space == std::string::npos ||
            text.find_first_of(" ;", space + 1) != std::string::npos) {
            return;
        }
        std::string turned = text.substr(space + 1);
        turned.append(" ").append(text, 0, space);
        suggestion.text = std::move(turned);
    }

    // The library's own spelling of the artist, where it has one and the user did not
    // give one.
    void TakeLibrarySpelling(Suggestion& suggestion) const {
        if (suggestion.mark.source == SuggestionSource::kRemembered ||
            suggestion.mark.source == SuggestionSource::kAsWritten) {
            return;
        }
        if (auto own = spellings_.Find(suggestion.text)) {
            suggestion = {std::move(*own), {SuggestionSource::kLibrarySpelling, {}}};
        }
    }

    MusicList& list_;
    const SuggestPreview* preview_;
    SuggestWhich which_;
    NameOrder name_order_;
    EnglishNameSuggester suggester_;
    LibrarySpellings spellings_;
    FolderFileNames file_names_;
    SuggestCounts counts_;
    std::unordered_map<std::string, std::optional<Suggestion>> titles_made_;
    std::unordered_map<std::string, std::optional<Suggestion>> artists_made_;
};

SuggestCounts Suggest(MusicList& list, CommandUi& ui, const Places& places,
                      const SuggestPreview* preview, RowRange rows, SuggestChoices choices) {
    const int first = std::max(rows.first, 1);
    const int last = std::min(rows.last, list.RowCount() - 1);
    // The dictionary loads before the first row, so a failure changes nothing.
    SuggestRun run(list, places, preview, choices);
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

SuggestCounts SuggestCommand(MusicList& list, CommandUi& ui, const Places& places, RowRange rows,
                             SuggestChoices choices) {
    return Suggest(list, ui, places, nullptr, rows, choices);
}

SuggestCounts SuggestCommand(MusicList& list, CommandUi& ui, const Places& places,
                             const SuggestPreview& preview, RowRange rows, SuggestChoices choices) {
    return Suggest(list, ui, places, &preview, rows, choices);
}

}  // namespace musictidy
