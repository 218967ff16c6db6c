#include "suggest/mecab_analyser.h"

#include <mecab.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>

#include "platform/command_error.h"
#include "platform/file_system.h"
#include "platform/mapped_file.h"

#ifndef MUSICTIDY_MECAB_DICTIONARY
#define MUSICTIDY_MECAB_DICTIONARY "/var/lib/mecab/dic/ipadic-utf8"
#endif

namespace musictidy {

namespace {

// IPADIC's feature fields: part of speech, three subdivisions, conjugation type and
// form, base form, reading, pronunciation. Unknown words have the first seven only.
constexpr std::size_t kNameClassField = 2;
constexpr std::size_t kNamePartField = 3;
constexpr std::size_t kConjugationTypeField = 4;
constexpr std::size_t kReadingField = 7;
constexpr std::size_t kPronunciationField = 8;

std::vector<std::string_view> SplitFeature(std::string_view feature) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = feature.find(',', start);
        fields.push_back(feature.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

Morpheme MorphemeOf(const MeCab::Node& node) {
    const auto fields = SplitFeature(node.feature);
    Morpheme morpheme;
    morpheme.surface.assign(node.surface, node.length);
    morpheme.part_of_speech = fields[0];
    morpheme.subdivision = fields.size() > 1 ? fields[1] : "";
    if (fields.size() > kNamePartField && fields[kNameClassField] == "人名") {
        morpheme.name_part = fields[kNamePartField];
    }
    morpheme.conjugation_type =
        fields.size() > kConjugationTypeField ? fields[kConjugationTypeField] : "";
    if (node.stat != MECAB_UNK_NODE && fields.size() > kPronunciationField &&
        fields[kReadingField] != "*" && fields[kPronunciationField] != "*") {
        morpheme.reading = fields[kReadingField];
        morpheme.pronunciation = fields[kPronunciationField];
    }
    // IPADIC has the kanji zero as a symbol that reads as itself: it is the numeral
    // (五五七二三二〇, 一〇), so that a name of numerals is not left without romaji.
    if (morpheme.surface == "〇" && morpheme.part_of_speech == "記号") {
        morpheme.part_of_speech = "名詞";
        morpheme.subdivision = "数";
        morpheme.reading = "ゼロ";
        morpheme.pronunciation = "ゼロ";
    }
    return morpheme;
}

[[noreturn]] void ThrowLoadFailure(const char* detail) {
    throw CommandError(
        "英語名の補完に使う辞書（MeCab の IPADIC、UTF-8 版）を読み込めませんでした。\r\n" +
        std::string(detail != nullptr ? detail : ""));
}

// MeCab's arguments: the dictionary folder, and no configuration file of the
// system's. On Windows IPADIC is in dic\ beside the program; elsewhere Debian's UTF-8
// IPADIC by its own folder, whatever dictionary the system's MeCab configuration
// names, and MeCab's configuration where that folder is missing.
std::vector<std::string> ModelArguments() {
#ifdef _WIN32
    const std::string folder = ExecutableFolder() + "\\dic";
    if (!FolderExists(folder)) {
        throw CommandError(
            "英語名の補完に使う辞書（MeCab の IPADIC、UTF-8 版）が見つかりません。"
            "プログラムと同じ場所の dic フォルダに入れてください。\r\n[" +
            folder + "]");
    }
    return {"mecab", "-r", folder + "\\dicrc", "-d", folder};
#else
    std::error_code error;
    if (std::filesystem::is_directory(MUSICTIDY_MECAB_DICTIONARY, error)) {
        return {"mecab", "-r", "/dev/null", "-d", MUSICTIDY_MECAB_DICTIONARY};
    }
    return {"mecab"};
#endif
}

bool IsUtf8Charset(const char* charset) {
    std::string name = charset != nullptr ? charset : "";
    std::erase(name, '-');
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == "utf8";
}

// Whether a word begins with a small kana (ゃ, ょ, っ, ァ ...), which only ever follows
// another kana.
bool StartsWithSmallKana(std::string_view surface) {
    static constexpr std::string_view kSmall[] = {"ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ",
                                                  "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ", "ェ",
                                                  "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ"};
    return std::any_of(std::begin(kSmall), std::end(kSmall),
                       [surface](std::string_view small) { return surface.starts_with(small); });
}

// Whether `word`, written with kanji, is read with the kana `next` writes after it: an
// old-style auxiliary (文語) whose reading `word`'s reading already ends with.
bool ReadsKanaAfterIt(const Morpheme& word, const Morpheme& next) {
    return next.part_of_speech == "助動詞" && next.conjugation_type.starts_with("文語") &&
           !next.reading.empty() && word.reading.size() > next.reading.size() &&
           word.reading.ends_with(next.reading) && !word.surface.ends_with(next.surface);
}

// Two readings one after the other; empty when either is unknown.
std::string JoinedReading(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() ? std::string() : first + second;
}

}  // namespace

void MecabAnalyser::ModelDeleter::operator()(MeCab::Model* model) const {
    MeCab::deleteModel(model);
}

void MecabAnalyser::TaggerDeleter::operator()(MeCab::Tagger* tagger) const {
    MeCab::deleteTagger(tagger);
}

void MecabAnalyser::LatticeDeleter::operator()(MeCab::Lattice* lattice) const {
    MeCab::deleteLattice(lattice);
}

MecabAnalyser::MecabAnalyser() {
    // Arguments one by one: a folder's name may hold spaces.
    std::vector<std::string> arguments = ModelArguments();
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    model_.reset(MeCab::createModel(static_cast<int>(argv.size()), argv.data()));
    if (!model_) {
        ThrowLoadFailure(MeCab::getLastError());
    }
    if (model_->dictionary_info() == nullptr ||
        !IsUtf8Charset(model_->dictionary_info()->charset)) {
        ThrowLoadFailure("辞書が UTF-8 ではありません");
    }
    tagger_.reset(model_->createTagger());
    lattice_.reset(model_->createLattice());
    if (!tagger_ || !lattice_) {
        ThrowLoadFailure(MeCab::getLastError());
    }
}

MecabAnalyser::~MecabAnalyser() = default;

std::vector<Morpheme> MecabAnalyser::Analyse(std::string_view text) {
    auto analyses = AnalyseBest(text, 1);
    return analyses.empty() ? std::vector<Morpheme>() : std::move(analyses.front());
}

std::vector<std::vector<Morpheme>> MecabAnalyser::AnalyseBest(std::string_view text,
                                                              std::size_t count) {
    std::vector<std::vector<Morpheme>> analyses;
    for (CostedReading& reading : AnalyseCosted(text, count)) {
        analyses.push_back(std::move(reading.morphemes));
    }
    return analyses;
}

std::vector<MecabAnalyser::CostedReading> MecabAnalyser::AnalyseCosted(
    std::string_view text, std::size_t count, std::optional<long> most_extra_cost) {
    std::vector<CostedReading> analyses;
    lattice_->set_request_type(count > 1 ? MECAB_NBEST : MECAB_ONE_BEST);
    lattice_->set_sentence(text.data(), text.size());
    if (!tagger_->parse(lattice_.get())) {
        return analyses;
    }
    do {
        const long cost = CostOfLattice();
        if (most_extra_cost && !analyses.empty() &&
            cost - analyses.front().cost > *most_extra_cost) {
            break;
        }
        analyses.push_back({MorphemesOfLattice(), cost});
    } while (analyses.size() < count && lattice_->next());
    return analyses;
}

// The costs of each word and of joining it to the one before it (one figure in
// MeCab's paths), along the path the lattice holds now.
long MecabAnalyser::CostOfLattice() const {
    long cost = 0;
    const MeCab::Node* previous = nullptr;
    for (const MeCab::Node* node = lattice_->bos_node(); node != nullptr; node = node->next) {
        if (previous != nullptr) {
            for (const MeCab::Path* path = node->lpath; path != nullptr; path = path->lnext) {
                if (path->lnode == previous) {
                    cost += path->cost;
                    break;
                }
            }
        }
        previous = node;
    }
    return cost;
}

std::vector<Morpheme> MecabAnalyser::MorphemesOfLattice() const {
    std::vector<Morpheme> morphemes;
    for (const MeCab::Node* node = lattice_->bos_node(); node != nullptr; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) {
            continue;
        }
        Morpheme morpheme = MorphemeOf(*node);
        // No word starts with a small kana: MeCab cut a word it lacks there (じょいふる
        // as じ and ょいふる). The piece goes back onto the word before it.
        if (!morphemes.empty() && StartsWithSmallKana(morpheme.surface)) {
            Morpheme& before = morphemes.back();
            before.surface += morpheme.surface;
            before.reading = JoinedReading(before.reading, morpheme.reading);
            before.pronunciation = JoinedReading(before.pronunciation, morpheme.pronunciation);
            continue;
        }
        // A word whose reading already holds the kana written after it, which MeCab then
        // reads once more as a word of its own (或る as 或 アル and る ル): the kana join
        // the word, read once.
        if (!morphemes.empty() && ReadsKanaAfterIt(morphemes.back(), morpheme)) {
            morphemes.back().surface += morpheme.surface;
            continue;
        }
        morphemes.push_back(std::move(morpheme));
    }
    return morphemes;
}

}  // namespace musictidy
