#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "suggest/morpheme.h"

namespace MeCab {
class Model;
class Tagger;
class Lattice;
}  // namespace MeCab

namespace musictidy {

// MeCab with the IPADIC dictionary, loaded once and used for many texts. Loading
// takes a moment and some memory: make one per command, not one per text.
class MecabAnalyser {
public:
    // Throws CommandError when MeCab or its UTF-8 IPADIC dictionary cannot be loaded.
    MecabAnalyser();
    ~MecabAnalyser();
    MecabAnalyser(const MecabAnalyser&) = delete;
    MecabAnalyser& operator=(const MecabAnalyser&) = delete;

    // The words of a Japanese text, in order.
    std::vector<Morpheme> Analyse(std::string_view text);

    // Up to count ways of dividing and reading the text, the likeliest first.
    std::vector<std::vector<Morpheme>> AnalyseBest(std::string_view text, std::size_t count);

    // One way of reading a text, and what it costs in MeCab's model: the lower, the
    // likelier.
    struct CostedReading {
        std::vector<Morpheme> morphemes;
        long cost = 0;
    };
    // As AnalyseBest, each reading with its cost; with `most_extra_cost`, only the
    // readings up to the first that costs more than that over the likeliest (the words
    // of the others are not made).
    std::vector<CostedReading> AnalyseCosted(std::string_view text, std::size_t count,
                                             std::optional<long> most_extra_cost = std::nullopt);

private:
    std::vector<Morpheme> MorphemesOfLattice() const;
    long CostOfLattice() const;

    struct ModelDeleter {
        void operator()(MeCab::Model* model) const;
    };
    struct TaggerDeleter {
        void operator()(MeCab::Tagger* tagger) const;
    };
    struct LatticeDeleter {
        void operator()(MeCab::Lattice* lattice) const;
    };

    std::unique_ptr<MeCab::Model, ModelDeleter> model_;
    std::unique_ptr<MeCab::Tagger, TaggerDeleter> tagger_;
    std::unique_ptr<MeCab::Lattice, LatticeDeleter> lattice_;
};

}  // namespace musictidy
