#include "suggest/dictionary_index.h"

#include <algorithm>
#include <charconv>

#include "suggest/dictionary_index_format.h"

namespace musictidy {

namespace {

namespace format = dictionary_index;

std::uint32_t NumberAt(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i) {
        number =
            (number << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return number;
}

// The fields of one record line.
std::vector<std::string_view> Fields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0; start <= line.size();) {
        const auto end = std::min(line.find(separator, start), line.size());
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// Whether ENAMDICT's types ("p,s") hold the type.
bool HasType(std::string_view types, std::string_view type) {
    const auto each = Fields(types, ',');
    return std::find(each.begin(), each.end(), type) != each.end();
}

std::vector<std::string_view> Lines(std::string_view records) {
    std::vector<std::string_view> lines;
    while (!records.empty()) {
        const auto end = records.find('\n');
        if (end == std::string_view::npos) {
            break;
        }
        lines.push_back(records.substr(0, end));
        records.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

bool NameReading::Is(std::string_view type) const {
    return HasType(types, type);
}

bool ForeignNameEntry::IsGivenName() const {
    return HasType(types, "g") || HasType(types, "m") || HasType(types, "f");
}

bool ForeignNameEntry::IsPerson() const {
    return HasType(types, "h");
}

std::string_view DictionaryIndex::Entry(const Table& table, std::uint32_t i) {
    const std::uint32_t begin = NumberAt(table.offsets, i * 4);
    const std::uint32_t end = NumberAt(table.offsets, (i + 1) * 4);
    return begin <= end && end <= table.text.size() ? table.text.substr(begin, end - begin)
                                                    : std::string_view();
}

std::string_view DictionaryIndex::Headword(const Table& table, std::uint32_t i) {
    const std::string_view text = Entry(table, i);
    return text.substr(0, text.find('\0'));
}

std::optional<DictionaryIndex> DictionaryIndex::Open(const std::string& path) {
    auto file = MappedFile::Open(path);
    if (!file) {
        return std::nullopt;
    }
    const std::string_view bytes = file->Bytes();
    const std::size_t headers = format::kMagicSize + 2 * format::kTableCount * 16;
    if (bytes.size() < headers || !bytes.starts_with(format::kMagic)) {
        return std::nullopt;
    }
    std::vector<Table> tables;
    for (std::uint32_t i = 0; i < 2 * format::kTableCount; ++i) {
        const std::size_t at = format::kMagicSize + i * 16;
        const std::uint64_t count = NumberAt(bytes, at);
        const std::uint64_t offsets = NumberAt(bytes, at + 4);
        const std::uint64_t text = NumberAt(bytes, at + 8);
        const std::uint64_t text_size = NumberAt(bytes, at + 12);
        if (offsets + (count + 1) * 4 > bytes.size() || text + text_size > bytes.size()) {
            return std::nullopt;
        }
        tables.push_back({static_cast<std::uint32_t>(count), bytes.substr(offsets, (count + 1) * 4),
                          bytes.substr(text, text_size)});
    }
    return DictionaryIndex(std::move(*file), std::move(tables));
}

std::optional<DictionaryIndex> DictionaryIndex::OpenInstalled() {
    const std::string folder = ExecutableFolder();
    std::vector<std::string> places;
    if (!folder.empty()) {
#ifdef _WIN32
        places.push_back(folder + "\\dictionary.idx");
#else
        places.push_back(folder + "/../share/musictidy/dictionary.idx");
#endif
    }
#ifdef MUSICTIDY_INSTALLED_DICTIONARY_INDEX
    places.emplace_back(MUSICTIDY_INSTALLED_DICTIONARY_INDEX);
#endif
    for (const std::string& place : places) {
        if (auto index = Open(place)) {
            return index;
        }
    }
    return std::nullopt;
}

DictionaryIndex::DictionaryIndex(MappedFile file, std::vector<Table> tables)
    : file_(std::move(file)), tables_(std::move(tables)) {}

std::string_view DictionaryIndex::Records(std::uint32_t table, std::string_view key,
                                          bool* longer_keys) const {
    const Table& t = tables_[table];
    // The kSampleStride entries the key is among, from the sample: the first entry
    // of those after the last sampled key not above it.
    const Table& sample = tables_[format::kTableCount + table];
    const std::uint32_t after =
        LowerBound(sample, 0, sample.count, [&](std::string_view k) { return k <= key; });
    const std::uint32_t first = after == 0 ? 0 : (after - 1) * format::kSampleStride;
    const std::uint32_t low =
        LowerBound(t, std::min(first, t.count), std::min(first + format::kSampleStride, t.count),
                   [&](std::string_view k) { return k < key; });
    const bool found = low < t.count && Headword(t, low) == key;
    if (longer_keys != nullptr) {
        // Keys are sorted: one that begins with this key comes right after it.
        const std::uint32_t next = found ? low + 1 : low;
        *longer_keys = next < t.count && Headword(t, next).starts_with(key);
    }
    if (!found) {
        return {};
    }
    const std::string_view text = Entry(t, low);
    const auto nul = text.find('\0');
    return nul == std::string_view::npos ? std::string_view() : text.substr(nul + 1);
}

std::vector<NameReading> DictionaryIndex::Names(std::string_view headword) const {
    std::vector<NameReading> names;
    for (const std::string_view line : Lines(Records(format::kNamesTable, headword))) {
        const auto fields = Fields(line, '\t');
        if (fields.size() != 6) {
            continue;
        }
        NameReading name{fields[0], fields[1], fields[2]};
        const auto number = [](std::string_view field, std::uint32_t& to) {
            std::from_chars(field.data(), field.data() + field.size(), to);
        };
        number(fields[3], name.persons);
        number(fields[4], name.surnames_read_so);
        number(fields[5], name.given_names_read_so);
        names.push_back(name);
    }
    return names;
}

std::vector<LoanwordEntry> DictionaryIndex::Loanwords(std::string_view katakana) const {
    std::vector<LoanwordEntry> entries;
    for (const std::string_view line : Lines(Records(format::kLoanwordsTable, katakana))) {
        const auto fields = Fields(line, '\t');
        if (fields.size() != 2) {
            continue;
        }
        entries.push_back({fields[0] == "P", fields[1].empty() ? std::vector<std::string_view>()
                                                               : Fields(fields[1], '|')});
    }
    return entries;
}

ForeignNameEntry DictionaryIndex::ForeignName(std::string_view katakana) const {
    std::string_view records = Records(format::kForeignNamesTable, katakana);
    if (records.ends_with('\n')) {
        records.remove_suffix(1);
    }
    const auto fields = Fields(records, '\t');
    if (fields.size() != 3 || fields[1].empty()) {
        return {};
    }
    ForeignNameEntry entry{fields[0], Fields(fields[1], '|')};
    std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), entry.persons);
    return entry;
}

DictionaryIndex::WordsFound DictionaryIndex::LookUpWord(std::string_view headword) const {
    WordsFound found;
    for (const std::string_view line :
         Lines(Records(format::kWordsTable, headword, &found.longer_words))) {
        const auto fields = Fields(line, '\t');
        if (fields.size() == 2 && !fields[1].empty()) {
            found.readings.push_back({fields[0] == "P", fields[1]});
        }
    }
    return found;
}

DictionaryIndex::KanaWordFound DictionaryIndex::LookUpKanaWord(std::string_view hiragana) const {
    KanaWordFound found;
    const std::string_view records =
        Records(format::kKanaWordsTable, hiragana, &found.longer_words);
    found.found = !records.empty();
    found.common = records.starts_with('P');
    return found;
}

std::vector<KanjiReading> DictionaryIndex::Kanji(std::string_view kanji) const {
    std::vector<KanjiReading> readings;
    for (const std::string_view line : Lines(Records(format::kKanjiTable, kanji))) {
        const auto fields = Fields(line, '\t');
        if (fields.size() != 2 || fields[0].size() != 1 || fields[1].empty()) {
            continue;
        }
        const char kind = fields[0].front();
        if (kind == 'k' || kind == 'w' || kind == 'o' || kind == 'n') {
            readings.push_back({static_cast<KanjiReading::Kind>(kind), fields[1]});
        }
    }
    return readings;
}

}  // namespace musictidy
